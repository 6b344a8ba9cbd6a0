#pragma once

#include "Animation/Animator.h"
#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"

namespace KorvaltCore::Game {
class IUIWindow;
}

namespace GameCore::GameScene {

/// A desk where the player buys upgrades from the secretary behind it. While one of its upgrades can be bought the
/// secretary waves and the desk's spot swells, at most once in the gameplay settings' attraction interval, until the
/// dialog opens or nothing can be bought any more.
class SecretaryDesk final : public LevelItem {
public:
    static constexpr float AttractScale = 1.25f;
    static constexpr float AttractSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    /// Starts the attraction interval now.
    void ResetAttractTime();

    bool isAttracting() const { return _isAttracting; }
    bool isAllowToAttract = true;

private:
    void TryAttract();
    void StopAttract();
    void OnWindowShown(IUIWindow* window);
    const UpgradesGroupDataConfig* upgradesGroup() const;

    Ref<UpgradesAvailabilityWatchController> upgradesAvailabilityWatchController;
    Ref<UpgradesWindowController> upgradesWindowController;
    Ref<UpgradesController> upgradesController;

    Ref<Animator> _characterAnimator;
    Ref<InteractSpot> _interactSpot;
    float _lastAttractTime = std::numeric_limits<float>::lowest(); // game seconds
    bool _isAttracting = false;
};

}
