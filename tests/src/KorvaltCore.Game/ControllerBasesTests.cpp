/*
 * Checks the shared base types through the smallest subclasses that show their behaviour: a
 * switchable controller that counts its calls, a behaviour with a delayed destroy, and a list that
 * caches its children. No level is booted; the tests build the objects directly and step the app
 * only where destruction needs time to pass.
 */
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/Misc/CachedChildrenList.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

struct Counter final : ControllerSwitchableByState {
    void ActivateInternal() override { ++activations; }
    void DeactivateInternal() override { ++deactivations; }

    int activations = 0;
    int deactivations = 0;
};

struct Marker final : CoreBehaviour {};
struct Markers final : CachedChildrenList<Marker> {};

class ControllerBasesTest : public AppTest {};

TEST_F(ControllerBasesTest, ASwitchableControllerIgnoresRepeatsOnlyWhileItDeniesThem) {
    for (const bool deny : {true, false}) {
        Counter counter;
        counter.denyMultipleCall = deny;
        // A fresh controller is inactive, so this already counts as a repeat. With denial on, the
        // three calls give 1 activation and 0 deactivations; with it off, 2 and 1.
        counter.Deactivate();
        counter.Activate();
        counter.Activate();
        EXPECT_TRUE(counter.isActive());
        EXPECT_EQ(counter.activations, deny ? 1 : 2);
        EXPECT_EQ(counter.activateCount(), counter.activations);
        EXPECT_EQ(counter.deactivations, deny ? 0 : 1);
        EXPECT_EQ(counter.deactivateCount(), counter.deactivations);
    }

    Counter counter;
    counter.AddActivationStates({"Play", "End"});
    // The repeated "End" is logged and skipped, yet "MiniGame" from the same call is still added.
    counter.AddActivationStates({"End", "MiniGame"});
    EXPECT_EQ(CountLogged("Already has state End"), 1);
    for (const auto state : {"Play", "End", "MiniGame"}) {
        EXPECT_TRUE(counter.HasActivationState(state)) << state;
        EXPECT_FALSE(counter.HasDeactivationState(state)) << state;
    }
}

TEST_F(ControllerBasesTest, ABehaviourIsDestroyedOnceAndTellsItsListenersThen) {
    const Ref root(SceneObject::Create("Root"));
    auto* marker = root->AddComponent<Marker>();
    int told = 0;
    marker->onDestroy.On(this, [&] { ++told; });
    marker->Destroy(0.5f);
    // The second call may not shorten the wait. The flag is set at once, while listeners hear of
    // it only when the object really goes.
    marker->Destroy(0);
    EXPECT_TRUE(marker->isDestroyed);
    Step();
    EXPECT_EQ(told, 0) << "the first call's delay holds";
    RunFor(0.5s);
    EXPECT_EQ(told, 1);
    // Destroying the behaviour takes its whole scene object with it, and the Ref then compares
    // equal to null.
    EXPECT_EQ(root, nullptr);
}

TEST_F(ControllerBasesTest, AChildrenListIsFilledOnFirstUseAndNeverAgain) {
    SceneObject* root = SceneObject::Create("Root");
    auto* list = root->AddComponent<Markers>();
    SceneObject* hidden = SceneObject::Create("Hidden", root->transform());
    // An inactive child must be counted too.
    hidden->SetActive(false);
    auto* first = hidden->AddComponent<Marker>();
    // This first Count fills the list, so a child added afterwards is not seen. That leaves index
    // 0 as the only valid one.
    EXPECT_EQ(list->Count(), 1);
    SceneObject::Create("Late", root->transform())->AddComponent<Marker>();
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->IndexOf(first), 0);
    EXPECT_THROW(list->RemoveAt(1), std::out_of_range);
}

}
}
