/*
 * Checks how a room's visitor tuner treats visitors from spawn to hand-over, and how a desk shows
 * the state of its slot. A small tuner that logs its callbacks is bound by a room installer, and
 * level content written by the fixture puts that installer into the living room before boot. The
 * tests then spawn visitors or dispatch signals through the hub, let game time run, and compare
 * the tuner's logs with what the visitor, the crate and the pocket have become. The desk test
 * needs no tuner: it builds its desk from inline content and sets the slot's states by hand.
 */
#include "GameCore.GameScene/Controllers/RoomContext/VisitorTuners/VisitorTuner.h"
#include "GameCore.GameScene/Installers/RoomInstallers.h"
#include "GameCore.GameScene/LevelItems/VisitorProcessing/VisitorProcessingDesk.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsSpawnController.h"
#include "LevelSupport/LevelTest.h"
#include "Physics/Rigidbody.h"

namespace GameCore::GameScene {
namespace {

/// Where a handed visitor keeps what it is given.
class Pocket final : public Component {
public:
    // Reached through AcceptProductAnimate<Pocket> as soon as a product is accepted, while the
    // crate itself is still on its way.
    void Record(ProductView* product) { held.emplace_back(product); }

    std::vector<Ref<ProductView>> held;
};

/// A tuner as a room of handed goods would have it: it cheers at the spawn and waves at its wait spot.
class HandOverTuner final : public VisitorTuner {
public:
    // Both lists keep bare pointers in callback order, so a second call for the same visitor would
    // show up as an extra entry.
    std::vector<VisitorCharacterModel*> spawned;
    std::vector<VisitorCharacterModel*> dropped;

protected:
    int GetSpawnTriggerId() override { return Animator::StringToHash("Cheer"); }
    int GetReachedWaitSpotTriggerId() override { return Animator::StringToHash("Waving"); }
    int GetProcessingTriggerId() override { return NoTrigger; }
    void OnSpawnInternal(VisitorCharacterModel* visitor) override { spawned.push_back(visitor); }
    void OnDropInternal(VisitorCharacterModel* visitor) override { dropped.push_back(visitor); }
    void AcceptProductInternal(VisitorCharacterModel* visitor, ProductView* product,
                               const Callback<>& onComplete) override {
        // The template argument names the component that receives the product. A visitor needs a
        // Pocket below its view before anything is handed to it.
        AcceptProductAnimate<Pocket>(visitor, product, onComplete);
    }
};

class HandOverRoomInstaller final : public GCRoomInstaller {
public:
    void InstallBindings() override {
        // The base call keeps the ordinary room's bindings; the tuner comes on top of them.
        GCRoomInstaller::InstallBindings();
        BindVisitorTuner<HandOverTuner>();
    }
};

// Lets level content name this installer as a component, as the fixture's override does.
CONTENT_TYPE(HandOverRoomInstaller);

/// Nothing that a tuner hands to.
class Shelf final : public Implements<Object, IProductAcceptor> {};

/// The fixture store, whose living room hands its goods to visitors.
class VisitorTunerTest : public LevelTest {
protected:
    VisitorTunerTest() : LevelTest({"src/GameCore.GameScene/content"}) {
        // The null takes the stock installer out, so the room is installed once, by the derived
        // class with its own group of goods.
        WriteContent("HandOverLevel", R"({"template": "FixtureLevel", "overrides": {"Rooms/LivingRoom": {"components": {
            "GCRoomInstaller": null,
            "HandOverRoomInstaller": {"_acceptableProductsGroup": "Configs/Products/LivingRoomGoods"}}}}})");
        WriteContent("HandOverLevels", R"({"type": "SimpleStoryLevelsCollection", "_levelsRef": ["HandOverLevel"]})");
        // The collection is loaded by name, so both content entries have to be written before this
        // runs, and the hook has to be set before Boot().
        configure = [](GameCoreSettings& settings) {
            settings.levels.storyLevelsCollection = Resources::Load<SimpleStoryLevelsCollection>("HandOverLevels");
        };
        Boot();
    }

    // Resolved from the living room's own container, because the room's installer makes the
    // binding there.
    HandOverTuner& tuner() const {
        return *Ref(Find<ObjectContext>("Rooms/LivingRoom"))->container().Resolve<HandOverTuner>();
    }
    /// Announced, a visitor goes strolling; a quiet one stands where it is.
    VisitorPtr Visitor(bool announced = true) const {
        auto* spawner = Resolve<VisitorsSpawnController>();
        return announced ? spawner->SpawnAndDispatch() : spawner->Spawn();
    }
    ProductView* Crate(std::string_view room) {
        // The doubled braces are format escapes for single ones. An empty room gives
        // "Templates/Store/Crate", and "Bedroom" gives "Templates/Store/BedroomCrate".
        return Spawn(fmt::format(R"({{"template": "Templates/Store/{}Crate"}})", room))->GetComponent<ProductView>();
    }
};

TEST_F(VisitorTunerTest, AVisitorComesInTunedAndIsHandedOnlyTheRoomsGoods) {
    const VisitorPtr visitor = Visitor();
    EXPECT_EQ(tuner().spawned, (std::vector{visitor.get()}));
    EXPECT_FALSE(visitor->view->interactItem()->instant());

    Shelf shelf;
    ProductView* crate = Crate("");
    EXPECT_TRUE(tuner().CanAcceptProduct(visitor.get(), crate));
    EXPECT_FALSE(tuner().CanAcceptProduct(visitor.get(), Crate("Bedroom"))) << "another room's goods";
    EXPECT_FALSE(tuner().CanAcceptProduct(&shelf, crate)) << "only visitors are handed goods";

    // Hung below the visitor's view before the hand-over, as the crate must end up as a child of
    // this object.
    auto* pocket = SceneObject::Create("Pocket", visitor->view->transform())->AddComponent<Pocket>();
    std::vector<std::pair<VisitorCharacterModel*, ProductView*>> handed;
    hub().Get<IASgnl::VisitorSignals::AcceptProduct>().On(
        this, [&](const VisitorPtr& to, ProductView* product) { handed.emplace_back(to.get(), product); });
    bool completed = false;
    // Acceptance is answered at once, but the callback and the AcceptProduct signal come only when
    // the crate has arrived, within the 0.7 seconds run below.
    ASSERT_TRUE(
        Resolve<ProductsAcceptController>()->TryAccept(visitor.get(), crate, {this, [&] { completed = true; }}));
    EXPECT_THAT(pocket->held, testing::ElementsAre(crate)) << "recorded at once";
    EXPECT_TRUE(handed.empty());
    RunFor(0.7s);
    EXPECT_TRUE(completed);
    EXPECT_EQ(crate->transform()->parent(), pocket->transform());
    EXPECT_LT(glm::length(crate->transform()->localPosition()), 1e-4f);
    EXPECT_EQ(handed, (std::vector<std::pair<VisitorCharacterModel*, ProductView*>>{{visitor.get(), crate}}));
}

TEST_F(VisitorTunerTest, APutDownVisitorFacesAheadAndIsTakenAgainOnlyAfterAWhileAndOneInLineStandsFrozen) {
    // Spawned without dispatch, so no stroll turns or moves the body while its facing is measured.
    const VisitorPtr visitor = Visitor(false);
    Transform* body = visitor->view->transform();
    // At 120 degrees forward.z is cos 120 = -0.5, so the 1 expected later can only come from a
    // turn.
    body->SetEulerAngles({0, 120, 0});
    visitor->view->interactItem()->SetEnabled(false); // as a character picks it up
    hub().Get<IASgnl::VisitorSignals::Drop>().Dispatch(visitor);
    EXPECT_EQ(tuner().dropped, (std::vector{visitor.get()}));
    // After 1 second the turn is done but the item is still off; at 2.2 seconds it is on again.
    // The delay therefore has to end between those two moments.
    RunFor(1s);
    EXPECT_NEAR(body->forward().z, 1, 1e-3f);
    EXPECT_FALSE(visitor->view->interactItem()->enabled());
    RunFor(1.2s);
    EXPECT_TRUE(visitor->view->interactItem()->enabled());

    hub().Get<IASgnl::VisitorSignals::ReachedWaitSpot>().Dispatch(visitor);
    EXPECT_EQ(visitor->view->rigidbody()->constraints(), RigidbodyConstraints::FreezeAll);
    // The opposite of a freshly spawned visitor, whose item is not instant.
    EXPECT_TRUE(visitor->view->interactItem()->instant());
}

TEST_F(VisitorTunerTest, ADetectiveTypesWhileServingAndDozesWhileNobodyComes) {
    // Written before the desk is spawned, since the desk's content refers to this material by
    // name. Being the only idle material, it is the one on screen however the handler picks.
    WriteContent("Screens/Idle", R"({"type": "Material", "color": "sky"})");
    SceneObject* desk = Spawn(R"({"name": "Desk", "components": {
            "VisitorProcessingSlotModule": {"_statesHandler": "@:DetectiveDeskStatesHandler"},
            "DetectiveDeskStatesHandler": {
                "_idleScreenMaterials": ["Screens/Idle"], "_screenRenderer": "@Screen:MeshRenderer", "_screenMaterialIndex": 0,
                "_characterAnimator": "@Detective:Animator", "_sleepAnimatorApplier": "@Detective:AnimatorParameterApplier",
                "_workingScreen": "@Working:SpritePlayer"}},
        "children": [
            {"name": "Screen", "components": {"MeshRenderer": {"mesh": "Models/Store/Block"}}},
            {"name": "Working", "active": false, "components": {"SpriteRenderer": {}, "SpritePlayer": {}}},
            {"name": "Detective", "template": "Templates/People/Secretary",
             "components": {"AnimatorParameterApplier": {"_animator": "@Detective:Animator", "_applyLayer": true, "_layerIndex": 1}}}]})");
    Step(2);
    auto* slot = desk->GetComponent<VisitorProcessingSlotModule>();
    EXPECT_EQ(Ref(desk->transform()->Find("Screen"))->GetComponent<Renderer>()->material()->name(), "Idle");
    SceneObject* working = desk->transform()->Find("Working")->sceneObject();
    Animator* detective = desk->transform()->Find("Detective")->GetComponent<Animator>();
    using State = VisitorProcessingSlotModule::State;

    // The working screen is inactive in the content, so it is the state change that switches it
    // on.
    slot->SetState(State::Processing);
    EXPECT_TRUE(working->activeSelf());
    slot->SetState(State::Waiting);
    EXPECT_FALSE(working->activeSelf());

    slot->SetState(State::Sleeping);
    // Time for the layer weight to climb to 1. Layer 1 is the one the content gives to the
    // parameter applier.
    RunFor(0.6s);
    EXPECT_FLOAT_EQ(detective->GetLayerWeight(1), 1);
    slot->SetState(State::Sleeping); // no change, nothing to do
    // Leaving sleep has to bring the weight back to 0 even after the repeated state, and must not
    // light the working screen, which belongs to Processing.
    slot->SetState(State::Waiting);
    RunFor(0.6s);
    EXPECT_FLOAT_EQ(detective->GetLayerWeight(1), 0);
    EXPECT_FALSE(working->activeSelf());
}

}
}
