/*
 * Follows components through waking, updates, routines and destruction by letting a Witness write
 * its callbacks into a list owned by the fixture. The tests step frames by hand and compare that
 * list, which shows both what ran and in which order. Further tests cover what becomes of pending
 * work when a scene is unloaded, and how transforms and searches treat the hierarchy.
 */
#include "Content/AssetReference.h"
#include "Core/Delay.h"
#include "TestSupport/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every callback it gets.
class Witness final : public Component {
public:
    explicit Witness(std::vector<std::string>& calls) : _calls(calls) {}

    // Notes one count at once when started and one more in each later frame, and never ends by
    // itself.
    Routine Count() {
        for (;;) {
            _calls.emplace_back("count");
            co_await NextFrame();
        }
    }

    // Asks for the host's destruction and then waits a frame, so "resumed" is noted only if the
    // routine outlives its host.
    Routine DestroyOwnHost() {
        sceneObject()->Destroy();
        co_await NextFrame();
        _calls.emplace_back("resumed");
    }

    bool throwsInUpdate = false;

private:
    void Awake() override { _calls.emplace_back("awake"); }
    void OnEnable() override { _calls.emplace_back("enable"); }
    void Start() override { _calls.emplace_back("start"); }
    void OnDisable() override { _calls.emplace_back("disable"); }
    void OnDestroy() override { _calls.emplace_back("destroy"); }
    void Update() override {
        // Resets the flag while reading it, so only one update throws. That update is not noted,
        // because the throw comes first.
        if (std::exchange(throwsInUpdate, false)) {
            throw std::runtime_error("broken update");
        }
        _calls.emplace_back("update");
    }

    // A reference, so that the calls can still be read after the component is destroyed.
    std::vector<std::string>& _calls;
};

class SceneTest : public AppTest {
protected:
    Witness* NewWitness() { return SceneObject::Create("Witness")->AddComponent<Witness>(calls); }
    // Empties the list as it returns it, so each check sees just the calls since the last one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(SceneTest, ComponentWakesAtFirstActivationAndDiesAtTheEndOfTheFrame) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    // Under an inactive parent the component is not even awake yet. The Ref is kept because it can
    // tell a destroyed object from an empty reference.
    const Ref<Witness> witness = SceneObject::Create("Child", parent->transform())->AddComponent<Witness>(calls);
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    parent->SetActive(true);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("awake", "enable", "start", "update", "update"));

    parent->Destroy();
    // Destroy only marks the object: it stays valid and gets one more update before the frame
    // ends.
    EXPECT_TRUE(witness);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("update", "disable", "destroy"));
    EXPECT_TRUE(witness.IsDestroyed());
    EXPECT_THROW(witness->name(), DeadReferenceError);
    EXPECT_FALSE(Ref<Witness>().IsDestroyed());
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    NewWitness()->throwsInUpdate = true;
    NewWitness();
    ExpectError("broken update");
    Step();
    // Only the second witness notes an update, as the first one threw.
    EXPECT_EQ(std::ranges::count(calls, "update"), 1);
}

TEST_F(SceneTest, DeactivatingTheHostStopsARoutineButDisablingDoesNot) {
    Witness* witness = NewWitness();
    const RoutineHandle counting = witness->StartRoutine(witness->Count());
    witness->SetEnabled(false);
    Step(2);
    // The first count comes from StartRoutine itself, the other two from the two frames.
    EXPECT_EQ(std::ranges::count(calls, "count"), 3);

    witness->sceneObject()->SetActive(false);
    witness->sceneObject()->SetActive(true);
    // Activating the host again does not bring the routine back.
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, ARoutineMayDestroyItsHost) {
    Witness* witness = NewWitness();
    // Starts the routine from within a frame, so that the host is destroyed while the frame is
    // being run.
    Delay::NextFrame({this, [witness] { witness->StartRoutine(witness->DestroyOwnHost()); }});
    Step(3);
    EXPECT_EQ(calls.back(), "destroy");
}

TEST_F(SceneTest, NothingThatAnUnloadedSceneWaitedForRuns) {
    WriteContent("Templates/Late", "{}");
    WriteContent("Scenes/Next", "{}");
    Witness* witness = NewWitness();
    const Ref<SceneObject> survivor = SceneObject::Create("Survivor");
    survivor->KeepAcrossLoads();
    Step();

    Event<> event;
    const auto note = [this] { calls.emplace_back("late"); };
    // Everything is armed in the same frame that unloads the scene, so nothing has had a chance to
    // fire before its owner goes.
    const auto arm = [&] {
        event.Add(witness, note);
        EveryUpdate(witness, note);
        Delay::Real(0.1f, {witness, note});
        Delay::Scaled(0, {witness, note});
        AssetReference("Templates/Late").Load({witness, note});
        StartRoutine(witness->Count());
        Scenes::Get().Unload(witness->sceneObject()->scene());
    };
    Delay::NextFrame({this, arm});
    Step();

    // Drops what was noted up to the unload. From here on each entry would come from something
    // that should have gone with the scene.
    calls.clear();
    event.Invoke();
    RunFor(1s);
    LoadScene("Next");
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(RunningRoutineCount(), 0);
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndZeroScaleYieldsNoNaN) {
    Transform* parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})")->transform();
    Transform* child = SceneObject::Create("Child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // The local offset of 1 along z is doubled by the scale and turned onto x by the rotation: 1 +
    // 2 = 3.
    EXPECT_THAT(child->position(), IsAt(3, 0, 0));

    child->SetParent(nullptr);
    EXPECT_THAT(child->localPosition(), IsAt(3, 0, 0));
    EXPECT_THAT(child->localEulerAngles(), IsAt(0, 90, 0));
    EXPECT_THAT(child->localScale(), IsAt(2, 2, 2));

    parent->SetLocalScale(0);
    child->SetParent(parent);
    child->SetPosition({5, 5, 5});
    // With scale 0 each local position lands on the parent's own, so 5, 5, 5 cannot be reached and
    // the child stays at 1, 0, 0.
    EXPECT_THAT(child->position(), IsAt(1, 0, 0));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, SearchesGoInHierarchyOrderAndSkipInactiveBranchesUnlessAsked) {
    const SceneObject* root = Spawn(R"({"name": "Root", "children": [
        {"name": "A", "active": false, "children": [{"name": "A1"}]}, {"name": "B"}]})");
    const auto names = [&](bool includeInactive) {
        std::vector<std::string> found;
        for (const Transform* transform : root->GetComponentsInChildren<Transform>(includeInactive)) {
            found.push_back(transform->name());
        }
        return found;
    };
    // A1 is not switched off itself, but it is left out along with its inactive parent.
    EXPECT_THAT(names(false), ElementsAre("Root", "B"));
    EXPECT_THAT(names(true), ElementsAre("Root", "A", "A1", "B"));
}

}
