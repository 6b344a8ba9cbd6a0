/*
 * Builds the store level that the carrying tests share, and drives the player through it. The
 * constructor writes the products, the crate template and the shelf as content, and BootStore
 * later boots a scene that refers to them by name, so a derived fixture can replace any of them in
 * between. Inside the level, the shelf's installer binds the controller that counts collected
 * crates in a saved property. WalkTo moves the player by touch input rather than by setting its
 * position.
 */
#include "CarryingFixture.h"

#include "KorvaltCore.Game/States/SceneStateHandler.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Scene/Transform.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(FixtureCrate);
CONTENT_TYPE(FixtureShelf);
CONTENT_TYPE(FixtureShelfItem);
CONTENT_TYPE(FixtureShelfInstaller);
CONTENT_TYPE(FixtureArcadeInstaller);

namespace {

/// Where the finger goes down, and how far it moves: twice the joystick's radius on this screen, so that the base
/// follows the finger, as it does for most players.
constexpr Vector2 StickCentre{270, 300};
constexpr float StickReach = 120;

}

void FixtureShelfController::Inject(Injector& inject) {
    CollectingUnitController::Inject(inject);
    inject(shelf);
}

void FixtureShelfController::Initialize() {
    // The unit and its module are handed over before OnInitialize, and the saved crates are put
    // back after it, once there are holders to take them.
    OnCreate(shelf);
    SetModule(shelf->GetComponent<CollectingUnitModule>());
    OnInitialize();
    SetStartProductsAmount(_held.value());
    // Subscribed last, so that nothing raised while the saved crates are put back counts as a new
    // one: a saved 3 stays 3.
    onCollectProductStart.On(this, [this](ProductView*) { _held.SetValue(_held.value() + 1); });
}

void FixtureArcadeInstaller::InstallBindings() {
    BindDefault<SceneStateHandler>(container);
}

void FixtureShelfInstaller::InstallBindings() {
    // This is the instance that the controller's Inject asks for, so the installer has to sit on
    // the same object as the FixtureShelf.
    container->BindInstance(GetComponent<FixtureShelf>());
    BindDefault<FixtureShelfController>(container);
}

CarryingTest::CarryingTest() {
    WriteContent("Configs/Products/FixtureCrate",
                 R"({"type": "ProductDataConfig", "id": "FixtureCrate", "viewTemplate": "Templates/FixtureCrate"})");
    WriteContent("Templates/FixtureCrate", R"({"template": "Templates/Products/Crate", "with": {"color": "coral"},
        "components": {"FixtureCrate": {"_dataConfig": "Configs/Products/FixtureCrate"}}})");
    WriteContent("Configs/Products/Carried",
                 R"({"type": "ProductsGroupDataConfig", "items": ["Configs/Products/FixtureCrate"]})");
    WriteContent("Settings/ProductsSettings",
                 R"({"type": "ProductsSettings", "dataConfigs": ["Configs/Products/FixtureCrate"]})");
    // The holder takes 3 crates, one fewer than the hands, so a full load leaves one over. The
    // trigger is 2.4 deep: with the shelf at z 5 it begins at 3.8, just beyond ShelfPoint.
    WriteContent("Shelf", R"({
        "components": {
            "ObjectContext": {}, "FixtureShelfInstaller": {}, "FixtureShelf": {},
            "CollectingUnitModule": {"_productsInteractSpot": "@Spot", "_productsCarriers": ["@Holder"]},
            "FixtureShelfItem": {"_instant": true, "_continued": true},
            "BoxCollider": {"isTrigger": true, "center": [0, 0.5, 0], "size": [2.4, 1, 2.4]}
        },
        "children": [
            {"name": "Table", "components": {"MeshRenderer": {"mesh": "Models/Store/Podium"}}},
            {"name": "Spot", "active": false, "components": {"InteractSpot": {}}},
            {"name": "Holder", "position": [0, 0.3, 0],
             "components": {"BoundsMBArrangeProductsCarrier": {"_capacity": 3,
                 "_acceptableDataConfigs": ["Configs/Products/FixtureCrate"], "_arrangeChildrenContainer": "@Holder"},
                 "StraightBoundsMBArrangeChildren": {"_axis": [0, 1, 0], "_gap": [0, 0.02, 0]}}}
        ]
    })");
}

// The storage text is pasted between two children of the room, so it has to be one or more JSON
// objects parted by commas; an empty text would leave a stray comma. Its own braces stay single,
// as fmt doesn't parse arguments. Set separateRoomHub before the call, since it is read here.
void CarryingTest::BootStore(std::string_view storage) {
    const std::string room = fmt::format(R"({{
        "name": "Room",
        "components": {{
            "ObjectContext": {{}}, "RoomInstaller": {{"_createSeparateRoomHub": {}}},
            "Room": {{"_insideSensor": "@Room:BoxCollider", "_dataConfig": {{"type": "RoomDataConfig", "id": "Fixture"}}}},
            "BoxCollider": {{"isTrigger": true, "center": [0, 1, 0], "size": [20, 2, 20]}}
        }},
        "children": [
            {{"name": "Floor", "layer": "Ground", "components": {{
                "BoxCollider": {{"center": [0, -0.5, 0], "size": [30, 1, 30]}},
                "MeshRenderer": {{"mesh": "Models/Store/Floor", "size": [30, 0, 30], "tint": "livingRoomFloor",
                    "castShadows": false}}}}}},
            {}, {{"name": "Shelf", "position": [3, 0, 5], "template": "Shelf"}}
        ]
    }})",
                                         separateRoomHub, storage);
    Boot(fmt::format(R"("components": {{"IdleArcadeSceneInstaller": {{}}, "ProductsInstaller": {{}},
            "FixtureArcadeInstaller": {{}}}},
        "children": [{{"name": "Grid", "components": {{"Pathfinder": {{"graphs":
                [{{"name": "Main", "width": 30, "depth": 30, "nodeSize": 0.5}}]}}}}}},
            {{"name": "Player", "template": "Templates/Characters/MainCharacter"}},
            {{"name": "Hud", "components": {{"RectTransform": {{}}, "Canvas": {{}}, "CanvasScaler": {{}}}},
             "children": [{{"name": "DropAll", "template": "Templates/UI/DropAll"}}]}}, {}])",
                     room));
    RunFor(1.5s); // until the cover has lifted
}

// Height is ignored: x and z of the way left become the stick's x and y. From the origin to
// StoragePoint that is (0, 3.6), so the finger goes to (270, 420). The direction is worked out
// anew for each move, which corrects the course, and the walk gives up after 600 moves.
bool CarryingTest::WalkTo(Vector3 point, float reach) {
    const auto offset = [&] {
        const Vector3 away = point - player()->transform()->position();
        return Vector2(away.x, away.z);
    };
    Gestures::Press(StickCentre);
    for (int frame = 0; frame < 600 && glm::length(offset()) > reach; ++frame) {
        Gestures::MoveTo(StickCentre + Math::Normalized(offset()) * StickReach);
    }
    Gestures::Release();
    // Measured again after the release, so running out of moves, or ending up outside the reach,
    // gives false.
    return glm::length(offset()) <= reach;
}

int CarryingTest::carried() const {
    return Resolve<InteractorCharactersCollection>()->mainCharacterModel()->productsCarriersController->CountAll();
}

FixtureShelfController* CarryingTest::shelf() const {
    // Looked up on each call, so it finds the new level's controller after a reboot.
    return Find<FixtureShelfItem>("Room/Shelf")->collectingController;
}

}
