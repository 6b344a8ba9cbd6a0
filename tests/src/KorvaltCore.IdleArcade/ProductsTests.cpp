/*
 * Checks the amounts kept by the product model, a tray that carries products, and the record of a
 * processing unit. The fixture writes its configs and boots the store in its constructor, so each
 * test starts with a running level that has a crate storage, an amount label and a tray. The model
 * and the record are also tested across a restart, where the values set before it must come back
 * from the save.
 */
#include "CarryingFixture.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"
#include "KorvaltCore.IdleArcade/Models/ProductsModel.h"
#include "KorvaltCore.IdleArcade/Saves/ProductsSaveData.h"
#include "Rendering/WorldText.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// The registry knows the fixture's crate and an infinite kind; a tray beside the storage holds two.
class ProductsTest : public CarryingTest {
protected:
    // The configs and settings are written before BootStore because the level names the crate
    // config by its path.
    ProductsTest() {
        WriteContent("Configs/Products/Water", R"({"type": "ProductDataConfig", "id": "Water", "infinite": true,
            "viewTemplate": "Templates/FixtureCrate"})");
        WriteContent("Settings/ProductsSettings", R"({"type": "ProductsSettings",
            "dataConfigs": ["Configs/Products/FixtureCrate", "Configs/Products/Water"]})");
        BootStore(R"({"name": "Storage", "position": [0, 0, 5], "template": "Templates/Storages/CrateStorage",
            "with": {"product": "Configs/Products/FixtureCrate"},
            "components": {"ProductStorageAmountDisplay": {"_txtCount": "@./Label"}},
            "children": [{"name": "Label", "components": {"WorldText": {}}},
                {"name": "Tray", "components": {"BoundsMBArrangeProductsCarrier": {"_capacity": 2,
                    "_acceptableDataConfigs": ["Configs/Products/FixtureCrate"], "_arrangeChildrenContainer": "@."},
                    "StraightBoundsMBArrangeChildren": {"_axis": [0, 1, 0]}}}]})");
    }

    ProductsModel* model() const { return Resolve<ProductsModel>(); }
    BoundsMBArrangeProductsCarrier* tray() const { return Find<BoundsMBArrangeProductsCarrier>("Room/Storage/Tray"); }
};

TEST_F(ProductsTest, TheRegistryKeepsAmountsWithinTheMaximumSavesThemAndShowsThemOnTheStorage) {
    const std::string_view label = "Room/Storage/Label";
    EXPECT_EQ(Find<WorldText>(label)->text(), "0/10");
    // The amounts run on from one step to the next: 0 + 3 is 3, 3 + 20 is held to the maximum of
    // 10, and 10 - 15 is held to 0.
    for (const auto& [added, amount] : {std::pair{3, 3}, {20, 10}, {-15, 0}}) {
        SCOPED_TRACE(added);
        model()->Add("FixtureCrate", added);
        EXPECT_EQ(model()->GetAmount("FixtureCrate"), amount);
    }
    model()->Add("FixtureCrate", 7);
    EXPECT_EQ(Find<WorldText>(label)->text(), "7/10");
    // Adding 5 to an infinite kind leaves the Infinite marker in place of a number, and such a
    // kind counts as being at its maximum.
    model()->Add("Water", 5);
    EXPECT_EQ(model()->GetAmount("Water"), ProductsModel::Infinite);
    EXPECT_TRUE(model()->IsMaxAmount("Water"));

    // An unknown id is reported as an error and reads as 0. The error is announced before the call
    // that raises it.
    ExpectError("No item with id Milk");
    EXPECT_EQ(model()->GetAmount("Milk"), 0);

    // Nothing is added after the restart, so both the 7 and the label's text have to come from the
    // save.
    Reboot();
    EXPECT_EQ(model()->GetAmount("FixtureCrate"), 7);
    EXPECT_EQ(Find<WorldText>(label)->text(), "7/10");
}

TEST_F(ProductsTest, ACarrierHoldsUpToItsCapacityLocksWhatIsPromisedAndRefusesWhatItDoesNotHold) {
    // The storage makes its products over time, so Spawn is not called until it has one.
    ASSERT_TRUE(RunUntil([&] { return storage()->Has(); }, 5s));
    const ProductDataConfig* crate = storage()->dataConfig();
    BoundsMBArrangeProductsCarrier& carrier = *tray();
    ProductView* first = storage()->Spawn();
    ProductView* second = storage()->Spawn();
    carrier.Add(first, /*animate*/ false);
    EXPECT_TRUE(carrier.HasSpace());
    carrier.Add(second, /*animate*/ true);
    EXPECT_FALSE(carrier.HasSpace()) << "a product counts as carried while it is still jumping in";
    EXPECT_TRUE(carrier.HasAnyLess(3));
    EXPECT_FALSE(carrier.HasAnyLess(2));

    // A locking call promises the product it returns, so the next call moves on towards the front:
    // second, then first, then null. With both promised, the calls that do not lock find nothing
    // either.
    EXPECT_EQ(carrier.GetLast(crate, /*lock*/ true), second);
    EXPECT_EQ(carrier.GetLast(crate, /*lock*/ true), first);
    EXPECT_EQ(carrier.GetLast(crate, /*lock*/ true), nullptr);
    EXPECT_EQ(carrier.GetFirst(crate), nullptr);
    EXPECT_EQ(carrier.GetOutLast(crate), nullptr) << "all of that kind are promised";

    // Naming the product takes it out although it is promised. The promise on the other product
    // stays, so GetLast still returns null with one product in the tray.
    carrier.GetOut(second);
    EXPECT_EQ(carrier.products().size(), 1U);
    EXPECT_EQ(carrier.GetLast(crate), nullptr) << "the one that is left is still promised";

    // Taking the same product out twice raises an error and leaves the remaining product where it
    // is.
    ExpectError("Doesn't contain this product");
    carrier.GetOut(second);
    EXPECT_EQ(carrier.products().size(), 1U);
}

TEST_F(ProductsTest, AProcessingUnitsRecordFillsGapsWithZerosAndKeepsItsAmountsAfterARestart) {
    const auto amounts = [](ProcessingUnitsSaveData& data) {
        const ProcessingUnitsRecord& record = *data.value();
        return std::vector{record.GetProductsAmount(-1), record.GetProductsAmount(0), record.GetProductsAmount(1),
                           record.GetProductsAmount(2),  record.GetProductsAmount(3), record.GetVisitorsAmount(0)};
    };
    {
        ProcessingUnitsSaveData data("Bakery");
        data.value()->SetProductsAmount(0, 3);
        // Writing index 2 when just index 0 is set leaves a 0 at index 1. The next line replaces
        // the 3 at index 0 with 4 and does not add to it. Reads at -1 and 3, outside the record,
        // give 0.
        data.value()->SetProductsAmount(2, 5);
        data.value()->SetProductsAmount(0, 4);
        data.value()->SetVisitorsAmount(0, 1);
        EXPECT_EQ(amounts(data), (std::vector{0, 4, 0, 5, 0, 1}));
    }
    // The first save object has gone out of scope by now, so the one made after the restart has to
    // load its amounts.
    Reboot();
    ProcessingUnitsSaveData data("Bakery");
    EXPECT_EQ(amounts(data), (std::vector{0, 4, 0, 5, 0, 1}));
}

}
}
