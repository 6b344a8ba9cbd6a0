/*
 * Tests how a collecting unit takes products out of a character's hands, without any walking. The
 * fixture swaps the shared shelf for a stand with two holders, fills the hands directly through
 * Carry, and the tests then call the shelf's controller themselves. Time matters in most of them,
 * because passes follow one another for as long as the interaction runs.
 */
#include "CarryingFixture.h"
#include "Content/Resources.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/HintSpots.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"

namespace KorvaltCore::IdleArcade {
namespace {

/// A stand with one holder for crates and one for lamps, two of each, and the player holding both kinds.
class CollectingUnitTest : public CarryingTest {
protected:
    // The base constructor has already written its own products, settings and shelf; writing to
    // the same names here replaces them, which has to happen before BootStore loads them.
    CollectingUnitTest() {
        WriteContent("Configs/Products/Lamp",
                     R"({"type": "ProductDataConfig", "id": "Lamp", "viewTemplate": "Templates/FixtureLamp"})");
        // A lamp is the same FixtureCrate component with another config, so it is the config, not
        // the class, that tells the kinds apart.
        WriteContent("Templates/FixtureLamp", R"({"template": "Templates/Products/Crate", "with": {"color": "sky"},
            "components": {"FixtureCrate": {"_dataConfig": "Configs/Products/Lamp"}}})");
        WriteContent("Configs/Products/Carried", R"({"type": "ProductsGroupDataConfig",
            "items": ["Configs/Products/FixtureCrate", "Configs/Products/Lamp"]})");
        WriteContent("Settings/ProductsSettings", R"({"type": "ProductsSettings",
            "dataConfigs": ["Configs/Products/FixtureCrate", "Configs/Products/Lamp"]})");
        // Unlike the base's shelf, this one has no trigger collider, so the player's sensor has
        // nothing to touch and passes start from the tests' own calls.
        WriteContent("Shelf", R"({
            "components": {
                "ObjectContext": {}, "FixtureShelfInstaller": {}, "FixtureShelf": {},
                "CollectingUnitModule": {"_productsInteractSpot": "@Spot", "_productsCarriers": ["@Crates", "@Lamps"]},
                "FixtureShelfItem": {"_instant": true, "_continued": true}
            },
            "children": [
                {"name": "Spot", "active": false, "components": {"InteractSpot": {}}},
                {"name": "Crates", "components": {"BoundsMBArrangeProductsCarrier": {"_capacity": 2,
                    "_acceptableDataConfigs": ["Configs/Products/FixtureCrate"], "_arrangeChildrenContainer": "@Crates"},
                    "StraightBoundsMBArrangeChildren": {"_axis": [0, 1, 0]},
                    "ProductHintSpotHandler": {"_spot": "@Hint", "_icon": "Icons/Crate"}}},
                {"name": "Hint", "components": {"ProductHintSpot": {"_popUpPoint": "@Hint"}}},
                {"name": "Lamps", "position": [1, 0, 0], "components": {"BoundsMBArrangeProductsCarrier": {"_capacity": 2,
                    "_acceptableDataConfigs": ["Configs/Products/Lamp"], "_arrangeChildrenContainer": "@Lamps"},
                    "StraightBoundsMBArrangeChildren": {"_axis": [0, 1, 0]}}}
            ]
        })");
        BootStore();
        character = Resolve<InteractorCharactersCollection>()->mainCharacterModel();
        hub().Get<IASgnl::Misc::Max>().On(this, [this](Vector3) { ++maxShown; });
    }

    /// Puts crates and lamps into the player's hands, alternating, the last one on top.
    void Carry(std::initializer_list<std::string_view> kinds) {
        // Products are added straight to the hands, past the limit that holds at a storage: a test
        // can carry five where a storage gives four.
        ProductsCarrier* hands = character->productsCarriersController->productCarriers[0];
        for (const std::string_view id : kinds) {
            const auto* kind = Resources::Load<ProductDataConfig>(fmt::format("Configs/Products/{}", id));
            hands->Add(Resolve<ProductSpawnController>()->Spawn(kind, nullptr), /*animate*/ false);
        }
    }

    // Holder 0 takes crates and holder 1 lamps, in the order of the module's list.
    std::size_t held(int holder) const { return shelf()->module()->productsCarriers()[holder]->products().size(); }

    Ref<MainCharacterModel> character;
    // Counts the Max signals since the boot, or since a test last set it to zero.
    int maxShown = 0;
};

TEST_F(CollectingUnitTest, EachPassTakesOneOfEveryKindUntilTheHoldersAreFull) {
    Carry({"FixtureCrate", "Lamp", "FixtureCrate", "Lamp", "FixtureCrate"});
    shelf()->Interact(character);
    // The first pass runs within Interact itself and takes one crate and one lamp; the second
    // follows within 0.08 seconds and fills both holders.
    EXPECT_EQ(held(0), 1U);
    EXPECT_EQ(held(1), 1U);
    RunFor(0.08s);
    EXPECT_EQ(held(0), 2U);
    EXPECT_EQ(held(1), 2U);
    EXPECT_EQ(maxShown, 0);

    RunFor(0.5s);
    EXPECT_EQ(carried(), 1) << "the third crate finds its holder full";
    EXPECT_GT(maxShown, 0);
    // The interaction is still running with a crate left over, so the silence that follows comes
    // from this switch and not from a stop.
    shelf()->dispatchMax = false;
    maxShown = 0;
    RunFor(0.5s);
    EXPECT_EQ(maxShown, 0);
}

TEST_F(CollectingUnitTest, ACharacterIsServedByOnePassAtATimeAndNotAtAllWhileCollectingIsOff) {
    Carry({"FixtureCrate"});
    shelf()->allowToCollect = false;
    EXPECT_FALSE(shelf()->CanInteract(character));
    shelf()->allowToCollect = true;

    // With the crate from before, the hands hold two crates and a lamp. One pass takes a crate and
    // a lamp and leaves 1; a second pass would have taken the other crate too.
    Carry({"FixtureCrate", "Lamp"});
    // Announced before the calls, as it is the second Interact that reports it.
    ExpectError("Already running taking out for Interactor Player");
    shelf()->Interact(character);
    shelf()->Interact(character);
    shelf()->StopInteraction(character);
    RunFor(0.3s);
    EXPECT_EQ(carried(), 1) << "one pass, then stopped";
}

TEST_F(CollectingUnitTest, AUnitActivatesOnceAndARestoredOneStartsWithWhatItHeld) {
    int activated = 0;
    FixtureShelf& unit = *shelf()->unit();
    unit.onActivate.On(this, [&] { ++activated; });
    unit.Activate();
    unit.Activate();
    EXPECT_EQ(activated, 1);

    shelf()->SetStartProductsAmount(0);
    EXPECT_EQ(held(0) + held(1), 0U);
    shelf()->SetStartProductsAmount(3);
    // The two holders have room for four between them. The sum is checked, so how the three are
    // split is left open.
    EXPECT_EQ(held(0) + held(1), 3U);
}

TEST_F(CollectingUnitTest, AnEmptyHolderAsksForItsKindUntilTheFirstOneComes) {
    const auto* hint = Find<ProductHintSpot>("Room/Shelf/Hint");
    const auto orders = [] { return Scenes::Get().FindComponents<OrderPopUp>().size(); };
    EXPECT_TRUE(hint->sceneObject()->activeSelf());
    // Just the crate holder has a hint handler, so the empty lamp holder adds no order.
    EXPECT_EQ(orders(), 1U);

    Carry({"FixtureCrate"});
    shelf()->Interact(character);
    RunFor(0.5s);
    EXPECT_FALSE(hint->sceneObject()->activeSelf());
    EXPECT_EQ(orders(), 0U);
}

}
}
