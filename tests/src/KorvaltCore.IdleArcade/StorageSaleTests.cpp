/*
 * Sells a storage through a pay section and checks that it produces nothing until it is bought.
 * FixtureStorageSales supplies the save key and the starting values for the shared sales
 * controller, and StorageRow describes the row, the storage and its pay spot. The player walks
 * onto the section, the price leaves the balance and the storage begins to fill. A restart must
 * then find it bought without charging again.
 */
#include "CarryingFixture.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/SequentialOpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// Sells the storages below it one after another, none of them owned at first.
class FixtureStorageSales final
    : public SequentialOpeningUnitsController<ProductStorageUnitView, ProductStorageUnitViews> {
    std::string saveKey() const override { return "FixtureStorages"; }
    // With no unit owned at first, the single storage in the row starts for sale.
    int defaultPayedAmount() const override { return 0; }
    int priceOffset() const override { return 1; } // the formula's first level, for the first unit
};

class FixtureStorageSalesInstaller final : public Installer {
public:
    void InstallBindings() override { BindDefault<FixtureStorageSales>(container); }
};

CONTENT_TYPE(FixtureStorageSalesInstaller);

/// A row of one storage for sale, with its pay spot in front of it; it costs the value formula of its price config.
constexpr std::string_view StorageRow = R"({"name": "Row",
    "components": {"ObjectContext": {}, "FixtureStorageSalesInstaller": {},
        "ProductStorageUnitViews": {"_priceConfig": {"type": "UpgradePropertyDataConfig", "id": "StoragePrice",
            "valueConfig": {"start": 30, "step": 10, "formula": "Plus"},
            "priceConfig": {"start": 7, "step": 1, "formula": "Plus"}}},
        "SceneBinding": {"_components": ["@.:ProductStorageUnitViews"]}},
    "children": [{"name": "Storage", "position": [0, 0, 5], "template": "Templates/Storages/CrateStorage",
        "with": {"product": "Configs/Products/FixtureCrate", "spawnTime": 0.3},
        "components": {"ProductStorageUnitView": {}},
        "children": [{"name": "Section", "position": [0, 0, -2.5], "components": {
            "UnitPaySection": {}, "PaySectionInteractItem": {"_instant": true, "_continued": true},
            "BoxCollider": {"isTrigger": true, "center": [0, 0.5, 0], "size": [1.4, 1, 1.4]}},
            "children": [{"name": "Spot",
                "components": {"PaySpot": {"_txtPrice": "@./Price", "_lock": "@./Lock", "_rv": "@./Video"}},
                "children": [{"name": "Price", "components": {"WorldText": {}}}, {"name": "Lock"}, {"name": "Video"}]}]}]}]})";

TEST_F(CarryingTest, PayingForAStorageOpensItAndItStaysOpenAfterARestart) {
    // The starting money is set up before BootStore, so that the game boots with the 100 in place.
    configure = [](GameCoreSettings& settings) { settings.softCurrency.startAmount.SetRuntimeValue(100); };
    BootStore(StorageRow);
    const auto* money = Resolve<PlayerSoftCurrencyCollectModel>();
    // Looks the section up on each call, because the restart replaces the level's objects.
    const auto section = [&] { return Find<UnitPaySection>("Room/Row/Storage/Section"); };
    ASSERT_EQ(section()->state(), PaySectionState::Unlocked);
    // The value formula starts at 30. A price of 7 would mean that the price formula had been read
    // instead.
    EXPECT_EQ(section()->price(), 30);
    // At a spawn time of 0.3 seconds, two seconds would be enough for a working storage to make
    // crates.
    RunFor(2s);
    EXPECT_EQ(storage()->count(), 0) << "not bought yet";

    // The storage stands at z 5 and its section 2.5 in front of it, so this is the middle of the
    // section's trigger.
    ASSERT_TRUE(WalkTo({0, 0, 2.5f}, 0.2f));
    ASSERT_TRUE(RunUntil([&] { return section()->state() == PaySectionState::Payed; }, 5s));
    EXPECT_EQ(money->total(), 70);
    ASSERT_TRUE(RunUntil([&] { return storage()->count() > 0; }, 2s));

    Reboot();
    RunFor(1.5s);
    EXPECT_EQ(section()->state(), PaySectionState::Payed);
    // The model is resolved again because the earlier pointer belongs to the run before the
    // restart. The balance stays at 100 - 30 = 70, so the storage was not paid for twice.
    EXPECT_EQ(Resolve<PlayerSoftCurrencyCollectModel>()->total(), 70);
    EXPECT_TRUE(RunUntil([&] { return storage()->count() == 4; }, 15s));
}

}
}
