#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Models/UserRank.h"
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"
#include "KorvaltCore.Plugins/Enums.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// Reports how much of what a level offered the player took, for the complexity tuner.
class IWatcherGameComplexityTuner : public Interface {
public:
    struct Points {
        float collected = 0;
        float possible = 0;
    };

    virtual Points GetPoints() = 0;
};

/// Moves the saved bias (0 to 1, how skilled the player seems) after each level: halfway towards the share of points
/// collected on a win, down by a fixed fraction on a fail.
class GameComplexityTunerCalculateController final : public InSceneController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// Watchers stay for the scene.
    void RegisterWatcher(IWatcherGameComplexityTuner& watcher) { _watchers.emplace_back(&watcher); }

    float bias() const;
    /// Clamped to [0, 1] and rounded to three decimals, halves to even.
    void SetBias(float value);

private:
    void OnWin();
    void OnFail();

    Ref<GameComplexityTunerBiasSaveProperty> biasSaveProperty;
    std::vector<Ref<IWatcherGameComplexityTuner>> _watchers;
};

/// Turns the saved bias into the player's rank when a level starts, and shows the level's objects meant for that rank.
class GameComplexityTunerActivateController final : public ControllerInternal {
public:
    static bool IsActive(CompareOperation op, int userRank, int activatorRank);

    void Inject(Injector& inject) override;
    void Construct() override;

    /// The first rank whose upper bound covers the bias. Throws if the settings cover no such bias.
    static UserRank GetUserRank(float bias);

private:
    Ref<GameComplexityTunerBiasSaveProperty> biasSaveProperty;
};

/// A level object that is shown only to players of some ranks; it stays hidden until the tuner decides.
class SceneObjectActivatorByUserRankGCT final : public Component {
public:
    void Describe(Fields& fields) override;

    CompareOperation activateWhenUserRank() const { return _activateWhenUserRank; }
    UserRank rank() const { return _rank; }

private:
    void Awake() override { sceneObject()->SetActive(false); }

    CompareOperation _activateWhenUserRank = CompareOperation::GreatEqual;
    UserRank _rank = UserRank::None;
};

/// Marks what a game's own watcher counts as a point to take.
class CanBeTouchedGCT final : public Component {};

/// Marks what a game's own watcher counts against the player.
class ShouldNotBeTouchedGCT final : public Component {};

}
