#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/CollectingUnitController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitItems.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "LevelSupport/LevelTest.h"

namespace KorvaltCore::IdleArcade {

/// The crate that the shipped crate template becomes in these levels.
class FixtureCrate final : public ProductView {};

/// A shelf that takes crates, as the store's slots do.
class FixtureShelf final : public UnitView {};

/// Collects crates into the shelf, and keeps how many it holds, so that a restart puts them back.
class FixtureShelfController final : public Implements<CollectingUnitController<FixtureShelf>, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    int held() { return _held.value(); }

private:
    Ref<FixtureShelf> shelf;

    TheSaveProperty<int> _held{"FixtureShelf", 0};
};

class FixtureShelfItem final : public CollectingModuleInteractItem<FixtureShelf, FixtureShelfController> {};

/// What the game's scene would bind besides the module.
class FixtureArcadeInstaller final : public Installer {
public:
    void InstallBindings() override;
};

/// The shelf's container.
class FixtureShelfInstaller final : public Installer {
public:
    void InstallBindings() override;
};

/// A room with a crate storage and a shelf, and the player in it, walked by the joystick.
class CarryingTest : public LevelTest {
protected:
    CarryingTest();

    /// A room with that storage, a shelf and a floor, and the player in it.
    void BootStore(std::string_view storage = QuickStorage);
    /// Steers with the joystick, as a finger would, until the player stands within `reach` of the point, and lets go.
    [[nodiscard]] bool WalkTo(Vector3 point, float reach = 0.3f);

    /// Whether the room's services talk on a hub of their own.
    bool separateRoomHub = false;

    MainCharacterView* player() const { return Find<MainCharacterView>(); }
    int carried() const;
    LimitedProductStorage* storage() const { return Find<LimitedProductStorage>(); }
    FixtureShelfController* shelf() const;

    static constexpr Vector3 StoragePoint{0, 0, 3.6f};
    static constexpr Vector3 ShelfPoint{3, 0, 3.6f};
    /// A storage that refills quickly.
    static constexpr std::string_view QuickStorage = R"({"name": "Storage", "position": [0, 0, 5],
        "template": "Templates/Storages/CrateStorage", "with": {"product": "Configs/Products/FixtureCrate", "spawnTime": 0.3}})";
};

}
