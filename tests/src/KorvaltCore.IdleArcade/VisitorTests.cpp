/*
 * Takes visitors through small levels: they spawn in batches under a cap, queue at a desk or fill
 * waiting spots, are stacked on the player, run out of time and leave. The fixtures change the
 * shared visitor settings first and boot the level after, since spawning begins with the boot.
 * Tests then act through controllers and hub signals, and watch the collection, the line or the
 * spots. In the queue fixture an Enter signal starts a visitor's routine, whose waiting condition
 * reads the served list, so serving means adding to that list and freeing the front point.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsLeaveController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsSpawnController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsWaitLineController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorWaitSpots.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "PayingTest.h"

namespace KorvaltCore::IdleArcade {
namespace {

using WaitPoint = VisitorsWaitLineController::WaitPoint;
using VisitorWrapper = VisitorsWaitLineController::VisitorWrapper;

/// Visitors of the scene come in along a path from the left, and queue at a line of four points that runs down from
/// the desk.
class VisitorsTest : public PayingTest {
protected:
    void SetUp() override {
        // Derived fixtures set this in their constructors, which googletest runs before SetUp.
        // Left empty, the settings stay as they are.
        if (tune) {
            tune(*VisitorSettings::def());
        }
        BootLevel(
            R"({"name": "Way", "components": {"DefaultVisitorEnterPath": {"_gridPoints": ["@Way/Door:GridPoints", "@Way/Hall:GridPoints"]},
                "SceneBinding": {"_components": ["@.:DefaultVisitorEnterPath"]}},
             "children": [
                {"name": "Door", "position": [-9, 0, 6], "components": {"GridPoints": {"_size": [1, 1], "_rowsCols": [1, 1]}}},
                {"name": "Hall", "position": [-3, 0, 6], "components": {"GridPoints": {"_size": [1, 1], "_rowsCols": [1, 1]}}}]},
            {"name": "Desk", "position": [4, 0, 9]})",
            R"("VisitorsInstaller": {"_enableEnter": true, "_enableLeave": true, "visitorTemplatesConfig": "Templates/Visitors/Looks"})");
        line = Resolve<VisitorsWaitLineController>();
        // Index 0 is the front, one unit short of the desk at z 9, and the later points run away
        // from it in steps of one unit.
        line->SetPointPositions({{4, 0, 8}, {4, 0, 7}, {4, 0, 6}, {4, 0, 5}});
        // Only visitors whose Enter signal comes after this line are queued, so the line and its
        // points must be ready by now.
        hub().Get<IASgnl::VisitorSignals::Enter>().On(this, &VisitorsTest::Queue);
    }

    VisitorsCollection* visitors() const { return Resolve<VisitorsCollection>(); }
    VisitorsSpawnController* spawner() const { return Resolve<VisitorsSpawnController>(); }
    // Goes from the point to its visitor's view and from there to the model held by the
    // collection. A free point gives null, and an index past the last point throws.
    VisitorPtr at(int point) const {
        const Ref visitor = line->waitPoints.at(point).visitorModel;
        return visitor ? visitors()->GetModelBy(visitor->view) : nullptr;
    }

    void Queue(const VisitorPtr& visitor) {
        // The point is asked for once, at the moment of entering. The wrapper is shared because
        // the routine goes on using it after this function has returned.
        auto wrapper = std::make_shared<VisitorWrapper>(VisitorWrapper{visitor, line->GetFreeWaitPoint()});
        // The condition holds its own copy of the visitor, as the routine asks it again long after
        // the signal's reference is gone. It turns false once ServeFront has listed the visitor.
        visitor->RunRoutine(line->WalkToLineAndWait(wrapper, Find<Transform>("Desk"), {},
                                                    [this, visitor] { return !IsServed(visitor); }),
                            "Queue");
    }
    bool IsServed(const VisitorPtr& visitor) const { return std::ranges::count(served, visitor) > 0; }
    /// The front visitor pays and walks out of the door.
    void ServeFront() {
        // Taken as a copy before the point is cleaned, because afterwards at(0) no longer leads to
        // this visitor.
        const VisitorPtr front = at(0);
        // A failure here returns from this helper only; the calling test runs on.
        ASSERT_TRUE(front);
        // Listed before the point is freed, so the queue routine finds its waiting condition
        // already false when the line changes.
        served.push_back(front);
        line->CleanPointByVisitor(front);
        front->RunRoutine(Leave(front), "Leave");
    }
    // The visitor is passed by value so that the coroutine's frame keeps it across the wait; a
    // reference could dangle by the time the walk ends.
    Routine Leave(VisitorPtr visitor) {
        visitor->view->SetPathFollowing(true);
        co_await visitor->view->FollowPathTo({-9, 0, 6});
        // Until the door is reached the visitor stays in the collection and still counts towards
        // the cap.
        visitors()->Remove(visitor);
    }
    // Holding a point is not enough, the visitor must also have arrived. The tolerance of 0.2 is
    // well under the spacing of 1, so nobody counts as standing while still at the neighbouring
    // point.
    bool IsStanding(int point) const {
        const VisitorPtr visitor = at(point);
        return visitor &&
               glm::distance(visitor->view->transform()->position(), line->waitPoints[point].position) < 0.2f;
    }

    /// Changes the visitors' settings before the level boots.
    std::function<void(VisitorSettings&)> tune;
    Ref<VisitorsWaitLineController> line;
    // Nothing is ever taken out, so a visitor once served stays served for the rest of the test.
    std::vector<VisitorPtr> served;
};

TEST_F(VisitorsTest, VisitorsComeInQueueMoveUpWhenTheFrontIsServedAndLeave) {
    ASSERT_TRUE(RunUntil([&] { return IsStanding(0) && IsStanding(1) && IsStanding(2); }, 20s));
    // The number in a name follows the order of spawning, so the first to come must be at the
    // front and the third at the third point.
    EXPECT_EQ(at(0)->view->name(), "VisitorCharacter1");
    EXPECT_EQ(at(2)->view->name(), "VisitorCharacter3");
    RunFor(2s);
    EXPECT_EQ(visitors()->models.size(), 3u); // the cap holds the next batch back

    // Remembered before serving, since at(1) will mean another visitor once the line has moved up.
    const Ref second = at(1)->view;
    ServeFront();
    // IsStanding(0) comes first because it is false for an empty point, which keeps at(0)->view
    // from being read through null.
    ASSERT_TRUE(RunUntil([&] { return IsStanding(0) && at(0)->view == second && IsStanding(1); }, 5s));
    EXPECT_FALSE(at(2));
    // The served visitor leaves the line at once but the collection only at the door, hence a wait
    // of its own.
    ASSERT_TRUE(RunUntil([&] { return visitors()->models.size() == 2; }, 10s));

    // With room under the cap, the timer runs on where it stood, and the next batch comes.
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::ranges::any_of(visitors()->models, [](const VisitorPtr& visitor) {
                return visitor->view->name() == "VisitorCharacter4";
            });
        },
        10s));
}

class SlowBatchTest : public VisitorsTest {
protected:
    SlowBatchTest() {
        // One second between the visitors of a batch leaves time to restart the level while a
        // batch is half made.
        tune = [](VisitorSettings& settings) { settings.spawnAmountAtOnceDelayBetweenEachMinMax = {1, 1}; };
    }
};

// The spawner's timer and a batch half made stop with their scene, and the next scene starts its own count.
TEST_F(SlowBatchTest, SpawningEndsWithItsScene) {
    // Two have come and the third is still due, so the restart below cuts this batch short.
    ASSERT_EQ(visitors()->models.size(), 2u);
    level()->Restart();
    ASSERT_TRUE(RunUntilReloaded());
    RunFor(0.5s);
    // Half a second into the new scene only its own first visitor may be there. One left over from
    // the old batch would make two, or bring a name with a higher number.
    ASSERT_EQ(visitors()->models.size(), 1u);
    EXPECT_EQ(visitors()->models.front()->view->name(), "VisitorCharacter1");
    // The new scene's batch then completes by itself, which shows that spawning was restarted and
    // not merely stopped.
    ASSERT_TRUE(RunUntil([&] { return visitors()->models.size() == 3; }, 5s));
}

class SpawnEveryFrameTest : public VisitorsTest {
protected:
    SpawnEveryFrameTest() {
        // With no time between batches, one visitor in each and no delay, the number of visitors
        // counts the batches directly.
        tune = [](VisitorSettings& settings) {
            settings.spawnTimeMinMax = {0, 0};
            settings.spawnAmountAtOnceMinMax = {1, 1};
            settings.spawnAmountAtOnceDelayBetweenEachMinMax = {0, 0};
            settings.maxAmountWaitVisitors = 40;
        };
    }
};

TEST_F(SpawnEveryFrameTest, ASpawnTimeOfZeroStartsOneBatchAFrameUpToTheCap) {
    // Sixty frames are more than the 40 that the cap allows at one a frame, so the last ones check
    // that the cap holds.
    for (int frame = 0; frame < 60; ++frame) {
        const std::size_t before = visitors()->models.size();
        Step();
        // An upper bound rather than an exact step, because frames after the cap is reached add
        // nobody.
        EXPECT_LE(visitors()->models.size(), before + 1);
    }
    EXPECT_EQ(visitors()->models.size(), 40u);
}

/// Nobody comes by themselves; each test places its own visitors.
class PlacedVisitorsTest : public VisitorsTest {
protected:
    PlacedVisitorsTest() {
        // A cap of zero keeps the timed batches away, while Spawn called directly still makes a
        // visitor.
        tune = [](VisitorSettings& settings) { settings.maxAmountWaitVisitors = 0; };
    }

    // The visitor is made wherever the spawner puts it and then moved at once, so it does not walk
    // in along the path.
    VisitorPtr Place(Vector3 position) {
        VisitorPtr visitor = spawner()->Spawn();
        visitor->view->transform()->SetPosition(position);
        return visitor;
    }
};

// Heading for the end of a full line, a visitor moves up once the line empties; that point is then its own.
TEST_F(PlacedVisitorsTest, AVisitorThatJoinsAFullLineMovesUpAndReachesTheDesk) {
    std::vector<VisitorPtr> waiting;
    // The points are filled by hand, with no queue routine behind them, so these visitors neither
    // walk nor move up on their own.
    for (WaitPoint& point : line->waitPoints) {
        waiting.push_back(Place(point.position));
        point.visitorModel = waiting.back();
    }
    // The same place as the desk, one unit beyond the front point.
    line->SetActionPosition({4, 0, 9});
    const VisitorPtr late = Place({-4, 0, 0});
    // This routine is given no wait point, unlike the one in Queue, and has to find its place in
    // the line itself.
    late->RunRoutine(line->WalkInLineAndToActionPoint(late, Find<Transform>("Desk")), "Queue");
    // The late visitor sets off about 9.4 units from the line's end at (4, 0, 5), so that it is
    // under way when the line empties.
    RunFor(1s);
    for (const VisitorPtr& visitor : waiting) {
        line->CleanPointByVisitor(visitor);
        visitors()->Remove(visitor);
    }
    // The flag and the arrival are waited for separately, since the action point can be claimed
    // before the visitor stands on it.
    ASSERT_TRUE(RunUntil([&] { return line->isActionPointBusy; }, 10s));
    ASSERT_TRUE(RunUntil(
        [&] { return glm::distance(late->view->transform()->position(), line->actionPosition()) < 0.2f; }, 10s));
    // An index of -1 means that the visitor holds no wait point any more.
    EXPECT_EQ(line->GetIndexOfWaitPointByVisitor(late), -1); // the front point is left for the next
}

TEST_F(PlacedVisitorsTest, AVisitorWithNoRoomOnTheShoulderIsGoneAndDropsComeAfterTheListIsEmpty) {
    const Ref character = Resolve<InteractorCharactersCollection>()->mainCharacterModel();
    // The stacking controller belongs to the player's own container, not to the level's, so it is
    // resolved from there.
    const Ref stacker = Find<ObjectContext>("Player")->container().Resolve<VisitorsStackingController>();
    const VisitorPtr carried = Place({1, 0, 1});
    const VisitorPtr refused = Place({-1, 0, 1});
    hub().Get<IASgnl::VisitorSignals::Stack>().Dispatch(character, carried);
    // Must come before the dispatch that reports the error. The signal is handled at once, which
    // is why the results can be checked with no frame in between.
    ExpectError("No space in carriers!");
    hub().Get<IASgnl::VisitorSignals::Stack>().Dispatch(character, refused);
    EXPECT_THAT(stacker->visitors, testing::ElementsAre(carried));
    // A visitor that finds no room is removed from the level's collection and not just left off
    // the shoulder.
    EXPECT_FALSE(visitors()->Has(refused));
    RunFor(1s);

    std::vector<std::size_t> heldWhileDropping;
    // Notes how many visitors the stacker still lists at the moment of each Drop signal. One
    // visitor is dropped, so a single 0 means that the list was emptied before the signal went
    // out; the other order would give 1.
    hub().Get<IASgnl::VisitorSignals::Drop>().On(
        this, [&](const VisitorPtr&) { heldWhileDropping.push_back(stacker->visitors.size()); });
    stacker->DropAll();
    EXPECT_THAT(heldWhileDropping, testing::ElementsAre(0u));
    EXPECT_EQ(carried->stackingController, nullptr);
    EXPECT_EQ(carried->view->transform()->parent()->name(), "Visitors");
}

TEST_F(PlacedVisitorsTest, AVisitorWhoseTimeIsUpEscapesOnceAndOnlyInPlay) {
    const Ref timers = Resolve<VisitorsLeaveController>();
    const VisitorPtr patient = Place({1, 0, 1});
    const VisitorPtr impatient = Place({-1, 0, 1});
    std::vector<VisitorPtr> escaped;
    int called = 0;
    hub().Get<IASgnl::VisitorEscapeSignals::TimesUp>().On(
        this, [&](const VisitorPtr& visitor) { escaped.push_back(visitor); });
    timers->RunTimer(patient, 0.5f, {this, [&] { ++called; }});
    timers->RunTimer(impatient, 1);
    // Stopping must discard the callback as well. If the half-second timer lived on beside the new
    // one of 2 seconds, the count at the end would be 2 and not 1.
    timers->StopTimer(patient);
    timers->RunTimer(patient, 2, {this, [&] { ++called; }});

    SwitchState("MiniGame"); // the clocks stand still
    // Longer than the impatient visitor's whole second, so a clock that ran outside play would
    // already have let it escape.
    RunFor(1.5s);
    EXPECT_TRUE(escaped.empty());
    SwitchState("Play");
    // In play 1.2 seconds have now passed: past the timer of 1, short of the timer of 2.
    RunFor(1.2s);
    EXPECT_THAT(escaped, testing::ElementsAre(impatient));
    // That makes 2.2 seconds of play, and the patient visitor's turn. The first visitor must not
    // be reported again.
    RunFor(1s);
    EXPECT_THAT(escaped, testing::ElementsAre(impatient, patient));
    EXPECT_EQ(called, 1);
}

TEST_F(PlacedVisitorsTest, AnExpiredTimerTakesAwayTheVisitorsFirstTimer) {
    const Ref timers = Resolve<VisitorsLeaveController>();
    const VisitorPtr visitor = Place({1, 0, 1});
    std::vector<VisitorPtr> escaped;
    hub().Get<IASgnl::VisitorEscapeSignals::TimesUp>().On(this, [&](const VisitorPtr& who) { escaped.push_back(who); });
    int firstRan = 0;
    int laterRan = 0;
    timers->RunTimer(visitor, 5, {this, [&] { ++firstRan; }});
    timers->RunTimer(visitor, 0.3f, {this, [&] { ++laterRan; }});

    // The later timer runs out first and takes the first one with it; being left as the visitor's first, it goes the
    // next frame, taking itself.
    RunFor(0.5s);
    EXPECT_EQ(laterRan, 2);
    EXPECT_THAT(escaped, testing::ElementsAre(visitor, visitor));
    // By now 5.5 seconds have passed, more than the first timer's 5, yet its callback has not run
    // and nothing more is reported.
    RunFor(5s);
    EXPECT_EQ(firstRan, 0);
    EXPECT_EQ(escaped.size(), 2u);
}

/// Visitors who have come in wait on free spots: two lines of them, the first filled before the second.
class WaitingVisitorsTest : public PayingTest {
protected:
    void SetUp() override {
        Tune(*VisitorSettings::def());
        // Far is listed first although Near is closer to the way in: from the hall at (-3, 0, 6),
        // C is about 2.2 units off, B 8.9 and A 9.8. The order of the lines and the distance
        // within a line thus give different answers.
        BootLevel(
            R"({"name": "Way", "components": {"DefaultVisitorEnterPath": {"_gridPoints": ["@Way/Door:GridPoints", "@Way/Hall:GridPoints"]},
                "SceneBinding": {"_components": ["@.:DefaultVisitorEnterPath"]}},
             "children": [
                {"name": "Door", "position": [-9, 0, 6], "components": {"GridPoints": {"_size": [1, 1], "_rowsCols": [1, 1]}}},
                {"name": "Hall", "position": [-3, 0, 6], "components": {"GridPoints": {"_size": [1, 1], "_rowsCols": [1, 1]}}}]},
            {"name": "Benches", "components": {"VisitorWaitSpotLines": {"_useLines": true, "_lines": ["@./Far:VisitorWaitSpotLine", "@./Near:VisitorWaitSpotLine"]},
                "SceneBinding": {"_components": ["@.:VisitorWaitSpotLines"]}},
             "children": [
                {"name": "Far", "components": {"VisitorWaitSpotLine": {}}, "children": [
                    {"name": "A", "position": [6, 0, 2], "components": {"VisitorWaitSpot": {"_visitorEndDirection": [0, 0, -1]}}},
                    {"name": "B", "position": [5, 0, 2], "components": {"VisitorWaitSpot": {"_visitorEndDirection": [0, 0, -1]}}}]},
                {"name": "Near", "components": {"VisitorWaitSpotLine": {}}, "children": [
                    {"name": "C", "position": [-2, 0, 4], "components": {"VisitorWaitSpot": {"_visitorEndDirection": [0, 0, -1]}}}]}]})",
            R"("VisitorsInstaller": {"_enableEnter": true, "_enableWaiting": true})");
    }

    // One batch of three fills the three spots exactly, and the second between visitors fixes the
    // order in which they choose.
    static void Tune(VisitorSettings& settings) {
        settings.spawnAmountAtOnceMinMax = {3, 3};
        settings.spawnAmountAtOnceDelayBetweenEachMinMax = {1, 1};
    }
    // Null while the spot is free, so tests read through it only after the visitors have arrived.
    VisitorCharacterModel* on(std::string_view spot) const { return Find<VisitorWaitSpot>(spot)->visitorModel.get(); }
};

TEST_F(WaitingVisitorsTest, VisitorsFillTheFirstLineFirstNearestSpotFirstThenTheNext) {
    std::vector<std::string> reached;
    hub().Get<IASgnl::VisitorSignals::ReachedWaitSpot>().On(
        this, [&](const VisitorPtr& visitor) { reached.push_back(visitor->view->name()); });
    ASSERT_TRUE(RunUntil([&] { return reached.size() == 3; }, 20s));
    // B comes before A though A is listed first, because within a line the nearest free spot is
    // taken.
    EXPECT_EQ(on("Benches/Far/B")->view->name(), "VisitorCharacter1");
    EXPECT_EQ(on("Benches/Far/A")->view->name(), "VisitorCharacter2");
    EXPECT_EQ(on("Benches/Near/C")->view->name(), "VisitorCharacter3");
    RunFor(0.5s);
    EXPECT_THAT(on("Benches/Near/C")->view->transform()->position(), IsAt(-2, 0, 4, 0.05f));
}

}
}
