/*
 * Gives the ids that the game scene uses compile-time names, so that a misspelt name in C++ fails
 * to build instead of failing a lookup. Deriving from KCStr makes the framework's ids reachable
 * through the same struct; a member declared here under a name that KCStr also has hides that one.
 * The members are plain character pointers, so `==` between two of them compares addresses: turn
 * one into a std::string_view to compare the text.
 */
#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Misc/KCStr.h"

namespace GameCore::GameScene {

/// The store's ids, each equal to its own name, beside the framework's.
struct GCStr : KCStr {
    // The compiler checks the name but not the text, so a rename must change both to keep them
    // equal.
    static constexpr const char* FXs = "FXs";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* Fine = "Fine";
    static constexpr const char* Cuffs = "Cuffs";
    static constexpr const char* Donut = "Donut";
    static constexpr const char* Billet = "Billet";
    static constexpr const char* Helmet = "Helmet";
    static constexpr const char* Prod = "Prod";
    static constexpr const char* PoofVFX = "PoofVFX";
    static constexpr const char* PuffVFX = "PuffVFX";
    static constexpr const char* ConfettiSCVFX = "ConfettiSCVFX";
    static constexpr const char* SparkleVFX = "SparkleVFX";
    static constexpr const char* CuffsVFX = "CuffsVFX";
    static constexpr const char* StampVFX = "StampVFX";
    static constexpr const char* PhotoCameraFlashVFX = "PhotoCameraFlashVFX";
    static constexpr const char* PistolShootVFX = "PistolShootVFX";
    static constexpr const char* HitVFX = "HitVFX";
    static constexpr const char* PistolBulletHitVFX = "PistolBulletHitVFX";
    static constexpr const char* FingerprintScanVFX = "FingerprintScanVFX";
    static constexpr const char* GrinningBigEyes = "GrinningBigEyes";
    static constexpr const char* SoftCurrencyReward = "SoftCurrencyReward";
    static constexpr const char* NpcOffer = "NpcOffer";
    static constexpr const char* FurniturePresenter = "FurniturePresenter";
    static constexpr const char* ExhibitionUnitIndex = "ExhibitionUnitIndex";
    static constexpr const char* RoomExhibitionBaseSaveKey = "RoomExhibitionBaseSaveKey";
    static constexpr const char* NothingToBuy = "NothingToBuy";
};

}
