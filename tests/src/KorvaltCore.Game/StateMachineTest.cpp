/*
 * Checks a machine with a fixed list of states and the parts that react to it. A switch is
 * published on the signal hub, and from there it reaches listeners, components and the recorder in
 * the fixture. The machine has no state until Initialize puts it in the first of its list. The
 * last test leaves the machine aside and checks how switchables from several containers are
 * gathered in one handler.
 */
#include "KorvaltCore.Game/States/StateMachine.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/States/SceneStateHandler.h"
#include "KorvaltCore.Game/States/StateListener.h"
#include "LevelSupport/LevelTest.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAre;

// The states carry no behaviour, just the id by which listeners and log messages know them.
struct Start final : State {
    std::string_view id() const override { return "Start"; }
};
struct Play final : State {
    std::string_view id() const override { return "Play"; }
};
struct End final : State {
    std::string_view id() const override { return "End"; }
};
struct Elsewhere final : State {
    // Not in PhaseMachine's list, so asking for it takes the path for an unknown state.
    std::string_view id() const override { return "Elsewhere"; }
};

// The order of the list matters: the first type is the state that Initialize enters.
class PhaseMachine final : public StateMachine<Start, Play, End> {};

/// Counts how often its state is entered.
class EntryCounter final : public Component {
public:
    void Describe(Fields& fields) override {
        // Offered by name, so that an event written in scene JSON can call it as "Count".
        fields.Offer("Count", [this] { ++entries; });
    }

    int entries = 0;
};

/// A switchable that a room's container holds, beside the tunnel that hands it to the scene.
class RoomLamp final : public ControllerSwitchableByState {};

class RoomLampInstaller final : public Installer {
public:
    void InstallBindings() override {
        // Bound under its interfaces as well, since the tunnel has to find the lamp as a
        // switchable and not by its own type.
        container->Bind<RoomLamp>().AsSelfAndInterfaces().Eager();
        container->Bind<SceneObjectContextSwitchableTunnel>().Eager();
    }
};

class SceneLamp final : public ControllerSwitchableByState {};

class SwitchHandler final : public SceneStateHandler {
public:
    // Opens the inherited list to the test, which needs its order and its length.
    const std::vector<Ref<ISwitchableByState>>& switchables() const { return _switchables; }
};

CONTENT_TYPE(EntryCounter);
CONTENT_TYPE(RoomLampInstaller);

class StateMachineTest : public LevelTest {
protected:
    void SetUp() override {
        Boot(
            R"("components": {"Level": {}, "LevelInstaller": {}, "EntryCounter": {}, "StateListenerMB": {"stateId": "Play", "onStateSet": [{"target": "@.", "call": "Count"}]}})");
        // Subscribed before the machine is initialised, so the entry into the first state is
        // recorded too.
        hub().Get<KCSgnl::StateMachineSignals::Switch>().On(
            this, [this](State* state) { switches.emplace_back(state->id()); });
        machine = container().Create<PhaseMachine>();
    }

    std::shared_ptr<PhaseMachine> machine;
    std::vector<std::string> switches;
};

TEST_F(StateMachineTest, ItStartsInItsFirstStateAndRefusesToSwitchToWhereItIs) {
    EXPECT_EQ(machine->state(), nullptr);
    machine->Initialize();
    machine->SetState<Play>();
    // ExpectError comes ahead of the call that logs. Both refused switches leave the state alone
    // and raise no signal, so just Start and Play are recorded.
    ExpectError("State Play is already set.");
    machine->SetState<Play>();
    ExpectError("Couldn't find a state");
    machine->SetState<Elsewhere>();

    EXPECT_THAT(switches, ElementsAre("Start", "Play"));
    EXPECT_EQ(machine->state()->id(), "Play");
    EXPECT_EQ(CountLogged("[State Machine] Set state: <b>Play</b>"), 1);
}

TEST_F(StateMachineTest, ListenersHearWhetherTheirStateIsTheNewOne) {
    StateListener listener(&hub(), "Play");
    std::vector<bool> heard;
    listener.onStateSet.On(this, [&](bool isSet) { heard.push_back(isSet); });
    listener.EnableListen(true);
    // Enabling twice must not subscribe twice, or every switch would be heard double.
    listener.EnableListen(true);

    machine->Initialize();
    machine->SetState<Play>();
    machine->SetState<End>();
    listener.EnableListen(false);
    machine->SetState<Play>();
    // Start is not the awaited state and gives false, Play gives true, End gives false. The second
    // Play comes after listening was switched off and is not heard.
    EXPECT_THAT(heard, ElementsAre(false, true, false));
}

TEST_F(StateMachineTest, AComponentReactsOnEachEntryOnlyWhileItIsEnabled) {
    auto* counter = Find<EntryCounter>();
    machine->Initialize();
    machine->SetState<Play>();
    machine->SetState<End>();
    machine->SetState<Play>();
    machine->SetState<Start>();
    // Play is entered twice, and leaving it for End or Start adds nothing.
    EXPECT_EQ(counter->entries, 2);

    level()->GetComponent<StateListenerMB>()->SetEnabled(false);
    machine->SetState<Play>();
    // Enabling the component while Play is already set does not make up for the missed entry, so
    // the count stays at 2.
    level()->GetComponent<StateListenerMB>()->SetEnabled(true);
    machine->SetState<End>();
    EXPECT_EQ(counter->entries, 2);
}

TEST_F(StateMachineTest, TheHandlerListsEverySwitchableOnceWhereverItIsBound) {
    Container& scene = container();
    scene.Bind<SceneLamp>().AsSelfAndInterfaces().Eager();
    scene.Bind<SwitchHandler>().AsSelf().As<SceneStateHandler>().Eager();
    // Creates the eager bindings made so far, so the scene's lamp and handler exist before the
    // rooms arrive.
    scene.ResolveRoots();
    for (int room = 0; room < 2; ++room) {
        // Each room has its own container and so its own lamp, which the tunnel passes to the
        // scene's handler.
        scene.InjectTree(*Spawn(R"({"components": {"ObjectContext": {}, "RoomLampInstaller": {}}})"));
    }
    auto* handler = Resolve<SwitchHandler>();
    // The handler already knows this lamp through its binding. Adding it by hand must not list it
    // a second time, or it would be switched twice.
    handler->AddSwitchable(Resolve<SceneLamp>());

    std::vector<std::string> kinds;
    for (ISwitchableByState* switchable : handler->switchables()) {
        kinds.emplace_back(dynamic_cast<SceneLamp*>(switchable) ? "scene" : "room");
    }
    EXPECT_THAT(kinds, ElementsAre("scene", "room", "room"));
}

}
}
