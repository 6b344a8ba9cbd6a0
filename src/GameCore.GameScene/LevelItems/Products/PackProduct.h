#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "Physics/Collider.h"

namespace GameCore::GameScene {

/// A product that holds a piece of furniture: the crate that the player brings, and the pack that a visitor buys.
class PackProduct : public ProductView {
public:
    /// Back to its pooled look: unit scale, no turn, colliders on.
    void Restore();

    virtual void SetEnableColliders(bool value) = 0;
    virtual void PrepareToUnpacking() = 0;
    /// Waits `delay` seconds, opens, and ends hidden.
    virtual void Unpack(float delay, Callback<> openingCallback, Callback<> completeCallback) = 0;

    /// What a visitor pays for it.
    int price = 0;

protected:
    virtual void RestoreInternal() = 0;
};

/// A wooden crate whose side panels burst off when it is unpacked.
class CrateProduct final : public PackProduct {
public:
    void Describe(Fields& fields) override;

    void SetEnableColliders(bool value) override;
    void PrepareToUnpacking() override {}
    void Unpack(float delay, Callback<> openingCallback, Callback<> completeCallback) override;
    /// Opens after a moment and comes back whole.
    void Unpack();

    bool isOpening = false;

protected:
    void Awake() override;
    void RestoreInternal() override;

private:
    static constexpr float ShakeOffset = 0.1f;
    static constexpr int ShakeSteps = 3;
    static constexpr float BurstJitter = 0.1f; // how far the burst's centre strays from the crate, in metres
    static constexpr float BurstRadius = 10.0f;

    void Burst() const;
    /// Where each panel belongs, taken once: when the crate wakes, or at its first opening or restoring if that comes
    /// before it has ever been shown.
    void RememberOrigins();

    std::vector<Ref<BoxCollider>> _sides;
    float _openForce = 250.0f;
    std::vector<Vector3> _sidesOriginPositions;
    std::vector<Vector3> _sidesOriginAngles;
};

}
