#pragma once

#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/States/SceneStateHandler.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/InconsistentOpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/SequentialOpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::IdleArcade {

/// Switches the scene's services as the store's states would; the level starts in "Play".
class PayingStateHandler final : public Implements<SceneStateHandler, IInitializable> {
public:
    void Initialize() override { Switch("Play"); }
    void Switch(std::string_view state);
};

/// A row of units that open one after another, as the store's lists do.
class PayingUnitsList final : public UnitViews<UnitView> {};

class PayingUnitsController final : public SequentialOpeningUnitsController<UnitView, PayingUnitsList> {
    std::string saveKey() const override { return "PayingUnits"; }
};

/// The same row, sold in any order.
class PayingIndexedUnitsController final : public InconsistentOpeningUnitsController<UnitView, PayingUnitsList> {
    std::string saveKey() const override { return "PayingIndexedUnits"; }
    std::vector<int> defaultPayedIndexes() const override { return {0}; }
};

/// A small level of the idle-arcade module on a floor with a walking grid: the module's scene services, a player that
/// the joystick walks, and whatever a test adds.
class PayingTest : public Game::LevelTest {
protected:
    PayingTest();

    /// `children` is a JSON list of the level's own objects; `components` are added to the level's root.
    void BootLevel(std::string_view children, std::string_view components = {});

    /// Walks the player there with the joystick, as a finger would, and lets go. False if it does not get there within
    /// that many frames.
    [[nodiscard]] bool WalkTo(Vector3 target, float tolerance = 0.3f, int maxFrames = 60 * 30);
    /// Walks off in that direction for a while.
    void WalkFor(Vector3 direction, Duration time);

    MainCharacterView* player() const;
    void SwitchState(std::string_view state) { Resolve<PayingStateHandler>()->Switch(state); }
    PlayerSoftCurrencyCollectModel* money() const { return Resolve<PlayerSoftCurrencyCollectModel>(); }

    /// Boots the same level again on the same save, as after the app was killed between two frames.
    void RebootLevel();
    /// Stands still on the spot until the payment has stopped; the character's own payment routine runs meanwhile.
    void StandUntilPayingStops();

    /// A unit of the row that `UnitRow` writes, with its pay section and a work section that swells up.
    static std::string Unit(int index, Vector3 position);
    /// A row of units whose prices are 100, 150, 200... from the second on; the first is open from the start. The
    /// prices are the value formula of the list's price config; its price formula says 7, 8, 9... and is never read.
    /// With `inAnyOrder`, `indexedUnits` sells them.
    static std::string UnitRow(int count, std::string_view listOptions = {}, bool inAnyOrder = false);
    PayingUnitsController* units() const;
    PayingIndexedUnitsController* indexedUnits() const;
    UnitPaySection* section(int unit) const;

    int startMoney = 0;

private:
    std::string _level;
    Gestures::JoystickFinger _finger;
};

}
