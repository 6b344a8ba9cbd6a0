/*
 * Checks the content of the shipped store as it is actually loaded: prices, rooms, exhibitions,
 * storage sectors, the entrance and the player's starting place. Boot writes a prepared save and
 * then calls Open, which loads the game scene and waits for its level to start; the save has to be
 * in place first, as the level is built from it. The static helpers then reach rooms and objects
 * through the current level, and the tests compare what they find with the rules the store's
 * design depends on. Some tests also play: they pay for an exhibition, walk the hero about or
 * restart the game.
 */
#include "GameCore.GameScene/Installers/AssistantsInstallers.h"
#include "GameCore.GameScene/Installers/ExhibitionInstallers.h"
#include "GameCore.GameScene/Installers/RoomInstallers.h"
#include "GameCore.GameScene/LevelItems/AssistantsHireSpotView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "GameCore.GameScene/LevelItems/SeeThroughNearPlayer.h"
#include "GameCore.GameScene/LevelItems/Storages/GCProductStorageUnitViews.h"
#include "GameCore.GameScene/Settings/GameplaySettings.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/MainCharacterRoomSpawnController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/AutoSpawnerToLimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorPoints.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Physics/Collider.h"
#include "Rendering/Camera.h"
#include "Rendering/MeshRenderer.h"
#include "Services/SaveFile.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/Gestures.h"

#include <regex>

namespace {

using namespace GameCore::GameScene;
using namespace KorvaltCore::Game;
using namespace KorvaltCore::IdleArcade;

/// The shipped store, on a save in which every room is bought (unless a test buys fewer) and the kids' room has both
/// exhibitions open.
class StoreContentTest : public AppTest {
protected:
    // The count of rooms bought includes the first one, which is open from the start. So 5 covers
    // the whole list, 4 leaves the room under construction for sale, and 3 leaves out the kids'
    // room as well.
    void Boot(int storageUpgradeLevel = 1, int roomsBought = 5) {
        SaveFile& save = SaveFile::Get();
        save.Write("TutorialPassed", "bool", true);
        // Doubled braces come out of fmt as single ones, so with 4 rooms this parses
        // {"_payedCount": 4, "_rvPayedCount": 0, "_payed": 0}. The exhibitions below are not
        // formatted and keep single braces.
        save.Write("RoomsOpening", "SequentialOpeningUnitsSaveData",
                   Data::Parse(fmt::format(R"({{"_payedCount": {}, "_rvPayedCount": 0, "_payed": 0}})", roomsBought)));
        save.Write("KidsRoomExhibitions", "InconsistentOpeningUnitsSaveData",
                   Data::Parse(R"({"_payed": [0, 1], "_rvPayed": [], "_payedAmount": {}})"));
        save.Write("Storages2SpawnTime", "UpgradePropertySaveData",
                   Data::Parse(fmt::format(R"({{"_level": {}, "_milestone": 0}})", storageUpgradeLevel)));
        Open();
        RunFor(1s); // the ordered start lays the store out
    }

    /// Loads the store on the save as it stands, up to the moment its level has started.
    void Open() {
        GameCoreSettings& settings = *GameCoreSettings::def();
        settings.ads.enableBanner = settings.ads.enableInterstitial = settings.ads.enableRewardedVideo = {};
        LoadScene(KCStr::GameScene);
        // The level is tested for null first, because the condition is polled while the scene is
        // still coming up.
        ASSERT_TRUE(RunUntil(
            [] { return LevelManager::instance().level() && LevelManager::instance().level()->started(); }, 5s));
    }

    // Looked up on each call instead of being kept, since a test that restarts the game gets
    // another level.
    static Level* level() { return LevelManager::instance().level(); }
    static RoomsList* rooms() { return level()->GetComponentInChildren<RoomsList>(true); }
    // Gives null when the level has no room of that id. The storage sector test relies on this to
    // leave out rooms that are not built.
    static Room* room(std::string_view id) {
        for (Room* each : *rooms()) {
            if (each->id() == id) {
                return each;
            }
        }
        return nullptr;
    }
    template <class T>
    static T* Find(std::string_view path) {
        // The path runs from the level's root with slashes between names, as in
        // "Sector2/Storages2/UpgradeSpot".
        return Ref(level()->transform()->Find(path))->GetComponent<T>();
    }
};

TEST_F(StoreContentTest, PacksAndRoomsGetDearerLevelByLevelAndVisitorsKeepComingInBatches) {
    Boot();
    const GameBalancePropertyConfig& pack = GameplaySettings::def()->packPriceConfig->valueConfig;
    // The loop's last expression runs after the body, so `last` holds the price of the level
    // before. Level 1 is compared with 0, which also requires the first price to be positive.
    for (int level = 1, last = 0; level <= 12; last = pack.CalculateToInt(level++)) {
        EXPECT_GT(pack.CalculateToInt(level), last) << "pack price at level " << level;
    }
    const GameBalancePropertyConfig& roomPrice =
        Resources::Load<UpgradePropertyDataConfig>("Configs/Prices/Rooms")->priceConfig;
    // Counting from -1 leaves the first room out: five rooms end at 4, and the loop below checks
    // room prices 1 to 4.
    int sold = -1; // the first room is open from the start
    for ([[maybe_unused]] Room* each : *rooms()) {
        ++sold;
    }
    ASSERT_EQ(sold, 4);
    for (int index = 1, last = 0; index <= sold; last = roomPrice.CalculateToInt(index++)) {
        EXPECT_GT(roomPrice.CalculateToInt(index), last) << "room " << index;
    }
    const VisitorSettings& visitors = *VisitorSettings::def();
    EXPECT_GT(visitors.spawnTimeMinMax.x, 0);
    EXPECT_GE(visitors.spawnTimeMinMax.y, visitors.spawnTimeMinMax.x);
    // The upper end of a batch is excluded, so it must lie above the lower one.
    EXPECT_GE(visitors.spawnAmountAtOnceMinMax.x, 1);
    EXPECT_GT(visitors.spawnAmountAtOnceMinMax.y, visitors.spawnAmountAtOnceMinMax.x);
    for (const auto* exhibitions : level()->GetComponentsInChildren<ExhibitionUnitViews>(true)) {
        EXPECT_GE(exhibitions->priceOffset(), 0) << exhibitions->sceneObject()->name();
    }
}

TEST_F(StoreContentTest, EveryRoomThatSellsOffersThreeTiersOfNamedSlotsThatVisitorsAndAssistantsCanReach) {
    Boot();
    // Matches a whole name made of capitalised words: "ShoeRack" and "Sofa2" pass, while
    // "shoeRack", "Sofa 2" and "TVStand" fail, as a capital must be followed by a small letter or
    // a digit.
    const std::regex camelCase("[A-Z][a-z0-9]+([A-Z][a-z0-9]+)*");
    std::set<std::string> ids;
    std::set<std::string> crates;
    int sellingRooms = 0;
    for (Room* room : *rooms()) {
        SCOPED_TRACE(room->id());
        EXPECT_TRUE(ids.insert(room->id()).second) << "room ids are save keys";
        ASSERT_TRUE(room->insideSensor());
        EXPECT_TRUE(room->isActive);
        ExhibitionUnitViews* exhibitions = room->GetComponent<GCRoomFacade>()->exhibitions();
        ASSERT_TRUE(exhibitions);
        // A room without exhibitions has no tiers or stroll points to check. The count of selling
        // rooms, tested after the loop, keeps the test from passing by skipping them all.
        if (exhibitions->Count() == 0) {
            continue;
        }
        ++sellingRooms;
        EXPECT_GE(exhibitions->Count(), 2);
        int firstTierSlots = 0;
        // Gathers the distinct heights of the room's slots. Stroll points are later held to each
        // of them within 0.001, so slots on clearly different levels would fail as well: no point
        // can be near both 0 and 0.2.
        std::set<float> slotHeights;
        for (const ExhibitionUnitView* exhibition : *exhibitions) {
            SCOPED_TRACE(exhibition->name());
            const ExhibitionStages& tiers = *exhibition->stages();
            ASSERT_EQ(tiers.Count(), 3);
            EXPECT_GE(tiers[0]->slots().size(), 4u);
            firstTierSlots += static_cast<int>(tiers[0]->slots().size());
            // A later tier may keep the number of slots or add to it, but never offer fewer than
            // the tier before: 4, 4, 6 passes and 4, 6, 5 fails.
            for (int tier = 1; tier < 3; ++tier) {
                EXPECT_GE(tiers[tier]->slots().size(), tiers[tier - 1]->slots().size());
            }
            for (const ExhibitionStage* tier : tiers) {
                for (const ExhibitionSlotUnitView* slot : tier->slots()) {
                    SCOPED_TRACE(slot->name());
                    slotHeights.insert(slot->transform()->position().y);
                    EXPECT_TRUE(std::regex_match(slot->name(), camelCase));
                    ASSERT_FALSE(slot->visitorSelectPoints().empty());
                    // The furniture is the first child of the slot's item, so both its collider
                    // and its distance to the crate spot are taken from there, not from the item
                    // itself.
                    const Transform* furniture = slot->item()->transform()->GetChild(0);
                    ASSERT_TRUE(furniture);
                    EXPECT_TRUE(furniture->GetComponent<BoxCollider>());
                    // The spot is tested against the sensor half a unit higher, so that one lying
                    // level with the bottom of the sensor's bounds still counts as inside.
                    const Vector3 crateSpot = slot->spot()->transform()->position();
                    EXPECT_LT(glm::distance(crateSpot, furniture->position()), 2.0f);
                    // The crate spot lies inside the room, where the room's sensor sees the assistant.
                    EXPECT_TRUE(room->insideSensor()->bounds().Contains(crateSpot + Vector3(0, 0.5f, 0)));
                }
            }
        }
        EXPECT_GE(firstTierSlots, 8);

        const auto* strollPoints = room->GetComponentInChildren<VisitorStrollPoints>(true);
        ASSERT_TRUE(strollPoints);
        std::size_t points = 0;
        for (PointsCollector* collector : const_cast<VisitorStrollPoints*>(strollPoints)->pointsCollector()) {
            points += collector->GetPoints().size();
            // A visitor turns from its point straight towards a slot: on one floor it stays upright.
            for (const Vector3& point : collector->GetPoints()) {
                for (const float height : slotHeights) {
                    EXPECT_NEAR(point.y, height, 1e-3f);
                }
            }
        }
        EXPECT_GE(points, 16u);

        // The first slot of the first exhibition's first tier stands for the room. Its carrier
        // must accept exactly one product, and the insertion fails if an earlier room already uses
        // that product's id.
        const auto* crateSlot = exhibitions->list().front()->stages()->list().front()->slots().front().get();
        const auto* carrier = crateSlot->GetComponentInChildren<BoundsMBArrangeProductsCarrier>(true);
        ASSERT_TRUE(carrier);
        ASSERT_EQ(carrier->acceptableDataConfigs().size(), 1u);
        EXPECT_TRUE(crates.insert(carrier->acceptableDataConfigs().front()->id).second) << "each room has its crate";
    }
    EXPECT_GE(sellingRooms, 2);
    EXPECT_EQ(rooms()->list().back()->id(), "UnderConstruction") << "the room under construction comes last";
}

TEST_F(StoreContentTest, TheKidsRoomIsSoldAtItsDoorwayAndHiresItsOwnAssistants) {
    Boot();
    Room* kids = room("KidsRoom");
    ASSERT_TRUE(kids);
    const Bounds inside = kids->insideSensor()->bounds();
    // Its pay spot lies just inside the doorway in the living room's back wall, at z = 12, by the east end.
    const Vector3 paySpot = kids->paySection()->transform()->position();
    // Accepts z from 12.3 to 13.5, which lies wholly beyond the wall at 12, so a spot on the
    // living room's side fails.
    EXPECT_NEAR(paySpot.z, 12.9f, 0.6f);
    EXPECT_GT(paySpot.x, 5.0f);
    EXPECT_EQ(kids->paySection()->state(), PaySectionState::Payed);

    const auto* spawn = kids->GetComponentInChildren<MainCharacterRoomSpawnSpot>(true);
    ASSERT_TRUE(spawn);
    EXPECT_TRUE(inside.Contains(spawn->transform()->position() + Vector3(0, 0.5f, 0)));
    const auto* hireSpot = kids->GetComponentInChildren<AssistantsHireSpotView>(true);
    ASSERT_TRUE(hireSpot);
    EXPECT_TRUE(hireSpot->paySection()->sceneObject()->activeInHierarchy());

    // Its assistants are hired only once its exhibitions are known to the room's container.
    const std::vector<Installer*> installers = kids->GetComponents<Installer>();
    // Gives an installer's place among the room's installer components, or their total number when
    // it is not among them.
    const auto at = [&](auto* installer) { return std::ranges::find(installers, installer) - installers.begin(); };
    // Both must exist before their places are compared. A missing assistants installer would get
    // the total number as its place, which is higher than any real one, and the comparison would
    // pass.
    ASSERT_TRUE(kids->GetComponent<ExhibitionsInstaller>() && kids->GetComponent<AssistantsInstaller>());
    EXPECT_LT(at(kids->GetComponent<ExhibitionsInstaller>()), at(kids->GetComponent<AssistantsInstaller>()));
}

TEST_F(StoreContentTest, TheRoomUnderConstructionSellsNothingAndLeavesItsPilesToItsBuyer) {
    // Counts the signs instead of looking for one, so a second sign standing in the scene would
    // fail the first check below.
    const auto signsUp = [] {
        return std::ranges::count_if(Scenes::Get().FindComponents<WorldText>(),
                                     [](const WorldText* text) { return text->text() == "COMING SOON"; });
    };
    Boot(1, 4);
    EXPECT_EQ(signsUp(), 1) << "while it is for sale";
    // The second Boot writes the save again with all five rooms, so one test sees the room both
    // before and after its purchase.
    Restart();
    Boot();
    EXPECT_EQ(signsUp(), 0) << "once it is bought";
    Room* building = room("UnderConstruction");
    ASSERT_TRUE(building);
    EXPECT_EQ(building->GetComponent<GCRoomFacade>()->exhibitions()->Count(), 0);
    EXPECT_EQ(CountLogged("doesn't have VisitorStrollPoints"), 0) << "it has its list of stroll points, empty";
    const std::vector<MoneyStorage*> piles = building->GetComponentsInChildren<MoneyStorage>(true);
    ASSERT_GE(piles.size(), 3u);
    for (int i = 0; i < static_cast<int>(piles.size()); ++i) {
        SCOPED_TRACE(i);
        // The amount decides how many wads the pile must show: 25 needs three, as 2.5 is rounded
        // up. Dividing by 10.0 matters, because whole-number division would already have dropped
        // the part wad.
        const int amount = piles[i]->amountCollected();
        EXPECT_GT(amount, 0);
        // The key carries the pile's index, as in "UnderConstruction0MoneyStorage". It has to
        // follow the order of the piles, and differ between them, for each to keep its own amount.
        EXPECT_EQ(piles[i]->amountCollectedSaveProperty->key(), fmt::format("UnderConstruction{}MoneyStorage", i));
        // The room lays each pile out once it is open, ten to a wad; a pile that did so itself would lie there twice.
        EXPECT_EQ(piles[i]->transform()->Find("Pile")->childCount(), static_cast<int>(std::ceil(amount / 10.0)));
    }
}

TEST_F(StoreContentTest, EachStorageSectorServesItsRoomsOneRowARoomAndItsUpgradeSpeedsUpItsSpawners) {
    // Only the second sector's spawn time is saved at level 3, two steps above the first: 2.5 - 2
    // * 0.35 = 1.8 s. The first sector stays at level 1 and shows that the upgrade does not spill
    // over.
    Boot(3);
    struct Sector {
        std::string path;
        std::set<std::string> rooms;
        float spawnTime;
        std::string level;
    };
    // The second sector's storages are at level 3 of their upgrade: 0.35 s faster a step than the 2.5 s of level 1.
    const std::vector<Sector> sectors{{"Sector1", {"LivingRoom", "Bedroom"}, 2.5f, "LV 1"},
                                      {"Sector2", {"KidsRoom", "Office"}, 1.8f, "LV 3"}};
    const ProductKinds& carried = Resources::Load<ProductsGroupDataConfig>("Configs/Products/Carried")->items;
    for (const Sector& sector : sectors) {
        SCOPED_TRACE(sector.path);
        const auto* roomsSector = Find<RoomsSector>(sector.path);
        ASSERT_TRUE(roomsSector);
        EXPECT_FALSE(roomsSector->GetComponentInParent<Room>()) << "not in a room's container";
        EXPECT_FALSE(roomsSector->GetComponentInParent<RoomsList>());
        // Filled from the rows' own room affiliation, so comparing it with the expected ids finds
        // a missing row as well as one for a room of another sector.
        std::set<std::string> served;
        for (const GCProductStorageUnitViews* row :
             roomsSector->GetComponentsInChildren<GCProductStorageUnitViews>(true)) {
            EXPECT_TRUE(served.insert(row->roomAffiliation()->id).second) << "one row a room";
            EXPECT_FALSE(row->GetComponentInParent<Room>()) << "not in a room's container";
            EXPECT_FALSE(row->GetComponentInParent<RoomsList>());
            for (const ProductStorageUnitView* unit : *row) {
                const auto* item = unit->GetComponent<ProductStorageInteractItem>();
                EXPECT_TRUE(item->continued() || item->repeatable());
                // The upgraded time is a computed float, so it is compared within a few units in
                // the last place rather than exactly.
                EXPECT_FLOAT_EQ(unit->GetComponent<AutoSpawnerToLimitedProductStorage>()->spawnTime(),
                                sector.spawnTime);
                // Its crates are products the store counts, and that hands can carry.
                const ProductDataConfig* crate = unit->productStorage()->dataConfig();
                // Looks for the crate's config object itself, so another config that merely has
                // the same id does not count.
                const auto known = [crate](const ProductKinds& kinds) {
                    return std::ranges::find(kinds, crate) != kinds.end();
                };
                EXPECT_TRUE(known(ProductsSettings::def()->dataConfigs)) << crate->id;
                EXPECT_TRUE(known(carried)) << crate->id;
            }
        }
        EXPECT_EQ(served, sector.rooms);
        std::set<std::string> sectorRooms;
        for (const Room* room : roomsSector->rooms()) {
            sectorRooms.insert(room->id());
        }
        // The expected rooms are narrowed to those the level really has, since a row may serve a
        // room that is not built yet. The sector must then hold exactly these, neither more nor
        // fewer.
        std::set<std::string> builtRooms;
        for (const std::string& id : sector.rooms) {
            if (room(id)) {
                builtRooms.insert(id);
            }
        }
        EXPECT_EQ(sectorRooms, builtRooms) << "a sector holds the rooms its rows serve";
        // Matching ids are not enough: the sector must refer to the same room objects that the
        // level's list holds.
        for (const Room* room : roomsSector->rooms()) {
            EXPECT_TRUE(rooms()->Contains(room)) << room->id();
        }
        const auto* spot = roomsSector->GetComponentInChildren<UpgradeSpotView>(true);
        ASSERT_TRUE(spot);
        ASSERT_TRUE(spot->levelText());
        EXPECT_EQ(spot->levelText()->text(), sector.level);
    }
    // Both sectors have two open exhibitions in their rooms: the kids' room both of its own, the living room and the
    // bedroom their first ones. So both spots show.
    EXPECT_TRUE(Find<UpgradeSpotView>("Sector2/Storages2/UpgradeSpot")->sceneObject()->activeSelf());
    EXPECT_TRUE(Find<UpgradeSpotView>("Sector1/Storages/UpgradeSpot")->sceneObject()->activeSelf());
}

TEST_F(StoreContentTest, ASectorsUpgradeSpotIsPresentedWhenItsRoomsOpenASecondExhibition) {
    Boot(1, 3); // the kids' room is not bought: of the west hall's rooms only the office shows, with one exhibition
    auto* spot = Find<UpgradeSpotView>("Sector2/Storages2/UpgradeSpot");
    // The spot has to be hidden at first, or its later appearance would prove nothing. The save
    // still lists both of the kids' room's exhibitions as open, so this also requires that they do
    // not count while the room is unbought.
    ASSERT_FALSE(spot->sceneObject()->activeSelf());
    EXPECT_TRUE(Find<UpgradeSpotView>("Sector1/Storages/UpgradeSpot")->sceneObject()->activeSelf());

    ExhibitionUnitViews& office = *room("Office")->GetComponent<GCRoomFacade>()->exhibitions();
    ASSERT_GE(office.Count(), 2);
    PaySection* second = office[1]->paySection();
    ASSERT_EQ(second->state(), PaySectionState::Unlocked);
    // Pays the whole remainder at once. With the office's first exhibition already open, this one
    // brings the sector to two.
    second->Pay(second->leftToPay());
    // Set once the spot is seen active at less than full size. The wait ends only when it is at
    // full size and this has happened: a scale of 0.4 and later 1 passes, while a spot that pops
    // up at 1 runs into the 15 s limit.
    bool grewIn = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool shown = spot->sceneObject()->activeSelf();
            grewIn |= shown && spot->transform()->localScale().x < 1;
            return shown && spot->transform()->localScale().x >= 1 && grewIn;
        },
        15s));
}

TEST_F(StoreContentTest, TheEntranceFadesWhileThePlayerStandsJustInsideWhereItsFrameWouldHideThem) {
    Boot();
    const auto* frame = Find<MeshRenderer>("Entrance");
    const auto* leaf = Find<MeshRenderer>("Entrance/Left");
    // Makes sure the frame starts out opaque, so that the low alpha measured later comes from the
    // walk.
    EXPECT_EQ(frame->color().a, 1) << "from where the player starts, nothing hides them";

    Gestures::JoystickFinger finger;
    const Transform& hero = *Scenes::Get().FindComponent<MainCharacterView>()->transform();
    ASSERT_TRUE(finger.WalkTo(hero, Vector3(0, 0, -5.3f), 0.3f, 60 * 10));
    RunFor(0.5s);
    // The flag shows that the hero was noticed, and the two alphas that the fade reached the
    // renderers, the door leaf's as well as the frame's.
    EXPECT_TRUE(Find<GameCore::GameScene::SeeThroughNearPlayer>("Entrance")->seeThrough());
    EXPECT_LT(frame->color().a, 0.5f);
    EXPECT_LT(leaf->color().a, 0.5f);

    ASSERT_TRUE(finger.WalkTo(hero, Vector3(0, 0, -2.5f), 0.3f, 60 * 10));
    RunFor(0.5s);
    // The alpha must be back at exactly 1 within the half second, so a fade that only creeps
    // towards opaque would fail.
    EXPECT_EQ(frame->color().a, 1);
    EXPECT_EQ(leaf->color().a, 1);
}

TEST_F(StoreContentTest, ThePlayerStartsAgainInTheRoomTheyWereLastInWithTheCameraOnThem) {
    Boot();
    // Looked up anew each time, because the restart below replaces the character and a kept
    // pointer would refer to the old one.
    const auto hero = [] { return Scenes::Get().FindComponent<MainCharacterView>()->transform(); };
    // Empty when the room has no spawn spot, so callers assert on it before reading the position.
    const auto spawnOf = [](std::string_view id) -> std::optional<Vector3> {
        const auto* spot = room(id)->GetComponentInChildren<MainCharacterRoomSpawnSpot>();
        return spot ? std::optional(spot->transform()->position()) : std::nullopt;
    };
    ASSERT_TRUE(spawnOf("LivingRoom"));
    EXPECT_THAT(hero()->position(), IsNear(*spawnOf("LivingRoom"), 0.05f)) << "a first run starts in the first room";

    // Along the hall and in at the bedroom's doorway.
    Gestures::JoystickFinger finger;
    // The steps turn at right angles once in the hall: east along z = -0.5 to x = 20.2, then
    // straight in to z = 4. A single slanting walk from the start would not follow the hall to the
    // doorway.
    for (const Vector3& step : {Vector3(1, 0, -0.5f), Vector3(20.2f, 0, -0.5f), Vector3(20.2f, 0, 4)}) {
        ASSERT_TRUE(finger.WalkTo(*hero(), step, 0.3f, 60 * 20)) << step.x << ", " << step.z;
    }
    Restart();
    // Open instead of Boot, so the save stays as the walk left it. Boot would also run the game
    // for another second, in which a gliding camera could settle before the first measurement.
    Open();
    ASSERT_TRUE(spawnOf("Bedroom"));
    EXPECT_THAT(hero()->position(), IsNear(*spawnOf("Bedroom"), 0.05f));
    // The camera frames the player from the first picture, rather than gliding over from the hall.
    const auto onScreen = [&] { return Vector2(Camera::main()->WorldToViewportPoint(hero()->position())); };
    const Vector2 first = onScreen();
    RunFor(2s);
    // Viewport coordinates run from 0 to 1 across the picture, so over two seconds the hero may
    // shift by no more than about a hundredth of the screen.
    EXPECT_THAT(onScreen(), IsNear(first, 0.01f));
}

}
