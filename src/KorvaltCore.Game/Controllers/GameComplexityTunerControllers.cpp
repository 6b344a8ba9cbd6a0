/*
 * Tunes a level's difficulty to the player through one saved number, the bias. One controller
 * rewrites it when a level is won or lost, from the points its watchers report; the other reads it
 * when a level is constructed and maps it to a rank. That rank is compared with the one on each
 * activator in the level to decide which objects appear. The two controllers meet only in the save
 * property.
 */
#include "KorvaltCore.Game/Controllers/GameComplexityTunerControllers.h"

#include "Core/EnumName.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SceneObjectActivatorByUserRankGCT);
CONTENT_TYPE(CanBeTouchedGCT);
CONTENT_TYPE(ShouldNotBeTouchedGCT);

namespace {

constexpr double BiasDecimals = 1000;

/// To three decimals, exact halves to the even neighbour, counted in decimal as the bias is shown.
float RoundBias(float value) {
    // The product is taken in double, where a float times 1000 is exact, so only true halves count
    // as halves: 0.0625 becomes 62.5, then 62, and so 0.062.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * BiasDecimals) / BiasDecimals);
}

}

void GameComplexityTunerCalculateController::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(biasSaveProperty);
}

void GameComplexityTunerCalculateController::Construct() {
    // Drops watchers registered before this point, so they have to register after construction.
    _watchers.clear();
    hub->Get<KCSgnl::LevelSignals::Win>().On(this, &GameComplexityTunerCalculateController::OnWin);
    hub->Get<KCSgnl::LevelSignals::Fail>().On(this, &GameComplexityTunerCalculateController::OnFail);
}

float GameComplexityTunerCalculateController::bias() const {
    // Clamped on reading too, so a stored value outside the range does not enter the sums below.
    return std::clamp(biasSaveProperty->value(), 0.0f, 1.0f);
}

void GameComplexityTunerCalculateController::SetBias(float value) {
    biasSaveProperty->SetValue(RoundBias(std::clamp(value, 0.0f, 1.0f)));
}

void GameComplexityTunerCalculateController::OnWin() {
    IWatcherGameComplexityTuner::Points sum;
    // Points are summed before dividing, so a watcher with more on offer weighs more: 1 of 1 and 0
    // of 9 give 0.1, not 0.5.
    for (const auto& watcher : _watchers) {
        if (watcher) {
            const auto points = watcher->GetPoints();
            sum.collected += points.collected;
            sum.possible += points.possible;
        }
    }
    // With nothing to collect, the win says nothing about the player.
    if (sum.possible == 0) {
        return;
    }
    const float levelBias = sum.collected / sum.possible;
    const float before = bias();
    // With 6 of 8 points and a bias of 0.5, the new bias is (0.75 + 0.5) / 2 = 0.625.
    SetBias((levelBias + before) * 0.5f);
    Log::Info(
        "<b>[GCT Calculate]</b> Win. Level Bias: <color=#61BBFF>{0}</color>; Bias: <color=#FFDC4C>{1} -> {2}</color>",
        RoundBias(levelBias), before, biasSaveProperty->value());
}

void GameComplexityTunerCalculateController::OnFail() {
    const float before = bias();
    // The loss is a share of the present bias, not a fixed step: a reduction of 0.1 takes 0.5 to
    // 0.45.
    SetBias((1 - GameCoreSettings::def()->gameComplexityTuner.levelFailReduction.value()) * before);
    Log::Info("<b>[GCT Calculate]</b> Fail. Bias: <color=#FF3963>{0} -> {1}</color>", before,
              biasSaveProperty->value());
}

void GameComplexityTunerActivateController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(biasSaveProperty);
}

void GameComplexityTunerActivateController::Construct() {
    const float savedBias = biasSaveProperty->value();
    const UserRank rank = GetUserRank(savedBias);
    Log::Info("<b>[GCT LevelAdjust]</b> User Rank: <color=#FFC61A>{0}({1})</color>; Bias: <color=#61BBFF>{2}</color>",
              EnumName(rank), static_cast<int>(rank), savedBias);
    // Activators switch their own objects off when they wake, so the search has to take in
    // inactive ones.
    for (auto* activator : level->GetComponentsInChildren<SceneObjectActivatorByUserRankGCT>(true)) {
        activator->sceneObject()->SetActive(
            IsActive(activator->activateWhenUserRank(), static_cast<int>(rank), static_cast<int>(activator->rank())));
    }
}

UserRank GameComplexityTunerActivateController::GetUserRank(float bias) {
    // The first match wins and bounds are inclusive, so entries must stand in ascending order of
    // `maxBias`. With bounds 0.3, 0.7 and 1, a bias of 0.3 gets the first rank and 0.5 the second.
    for (const auto& entry : GameCoreSettings::def()->gameComplexityTuner.rankToBias) {
        if (entry.maxBias >= bias) {
            return entry.rank;
        }
    }
    throw DataError(fmt::format("Smth wrong with rankToBias. Bias: {0}", bias));
}

// The player's rank is the left operand: `GreatEqual` with an activator rank of 2 shows the object
// from rank 2 upwards. The ranks compare by their enum values, so reordering those changes what is
// shown.
bool GameComplexityTunerActivateController::IsActive(CompareOperation op, int userRank, int activatorRank) {
    switch (op) {
    case CompareOperation::Less:
        return userRank < activatorRank;
    case CompareOperation::LessEqual:
        return userRank <= activatorRank;
    case CompareOperation::Equal:
        return userRank == activatorRank;
    case CompareOperation::Great:
        return userRank > activatorRank;
    case CompareOperation::GreatEqual:
        return userRank >= activatorRank;
    }
    return false;
}

void SceneObjectActivatorByUserRankGCT::Describe(Fields& fields) {
    fields("_activateWhenUserRank", _activateWhenUserRank);
    fields("_rank", _rank);
}

}
