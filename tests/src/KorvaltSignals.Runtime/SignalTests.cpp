/*
 * Checks the signal classes: handler order, conditional removal, changes and nested dispatches
 * during a pass, destruction from inside a handler, and hubs that pass signals down and up.
 * Handlers append letters to one string, so that string records both who ran and in what order.
 * The global allocation functions are replaced for the whole program to show that a repeated
 * dispatch allocates nothing.
 */
#include "KorvaltSignals.Runtime/SignalHub.h"
#include "TestSupport/AppTest.h"

#include <cstdlib>

namespace {

int allocationCount = 0;

}

// The address sanitizer brings its own allocator, and reports to this hook instead.
#if __has_feature(address_sanitizer)
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationCount;
}
#else
void* operator new(std::size_t size) {
    ++allocationCount;
    return std::malloc(size);
}
// The replaced operator new takes its memory from malloc, so both forms of delete have to return
// it with free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace KorvaltSignals {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Sold : ASignal<int> {};

class SignalTest : public AppTest {
public:
    void HearA() { heard += 'a'; }
    void HearB() { heard += 'b'; }

protected:
    // Each result counts as a handler of its own, even under the same owner. HearA and HearB are
    // members because a member function can be recognised when it is registered or removed again.
    auto Hear(char letter) {
        return [this, letter] { heard += letter; };
    }
    std::string Dispatched() {
        heard.clear();
        signal.Dispatch();
        return heard;
    }

    TheSignal<> signal;
    std::string heard;
};

TEST_F(SignalTest, HandlersRunByPriorityAndAreKnownByOwnerAndFunction) {
    const auto first = signal.On(this, &SignalTest::HearA);
    signal.On(this, Hear('z'))->Priority(-1000);
    signal.On(this, &SignalTest::HearA);
    signal.On(this, &SignalTest::HearB)->Priority(1000);
    // The second On added HearA again, but Once with single set finds the existing callback and
    // returns it without adding another. The pass therefore has two a's.
    EXPECT_EQ(signal.Once(this, &SignalTest::HearA, /*single*/ true), first);
    EXPECT_EQ(Dispatched(), "baaz");

    // On with false removes: both HearA registrations go, and the first one is returned. It can be
    // put back through its own On, but a callback that is already in the signal refuses to be
    // added.
    EXPECT_EQ(signal.On(false, {this, &SignalTest::HearA}), first);
    EXPECT_EQ(Dispatched(), "bz");
    EXPECT_THAT([&] { first->Off(); },
                ThrowsMessage<std::logic_error>(StrEq("Signal does not contain this callback.")));
    first->On();
    EXPECT_THAT([&] { first->Once(); },
                ThrowsMessage<std::logic_error>(StrEq("Signal already contains this callback.")));
}

TEST_F(SignalTest, ConditionsAndCountdownsDecideWhoRunsAndWhoStays) {
    bool open = false;
    // While closed, the once-handler is skipped without being spent. When open turns true, the
    // early OffWhen removes 'e' before its call, whereas the late one lets 'l' run a last time.
    // Countdown(3) allows three calls and Countdown(0) none.
    signal.Once(this, Hear('w'))->When([&] { return open; });
    signal.On(this, Hear('e'))->OffWhen([&] { return open; });
    signal.On(this, Hear('l'))->OffWhen([&] { return open; }, /*late*/ true);
    signal.On(this, Hear('0'))->Countdown(0);
    signal.On(this, Hear('3'))->Countdown(3);
    EXPECT_EQ(Dispatched(), "el3");
    open = true;
    EXPECT_EQ(Dispatched(), "wl3");
    EXPECT_EQ(Dispatched(), "3");
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(SignalTest, ChangesDuringAPassActAtOnceButThePassKeepsItsSnapshot) {
    signal.Once(this, [this] {
        signal.Off(this, &SignalTest::HearA);
        signal.On(this, &SignalTest::HearB);
    });
    int asked = 0;
    const auto ask = [&asked] { return ++asked > 0; };
    signal.On(this, &SignalTest::HearA)->OffWhen(ask)->OffWhen(ask, /*late*/ true);
    signal.On(this, Hear('c'));
    // HearA is gone before its turn, and HearB joined too late for this pass, so only c is heard.
    EXPECT_EQ(Dispatched(), "c");
    EXPECT_EQ(asked, 2) << "the removal conditions of a callback removed before its turn are still asked";
    EXPECT_EQ(Dispatched(), "cb");
}

TEST_F(SignalTest, ANestedPassCompletesBeforeTheOuterOneGoesOn) {
    signal.On(this, [this] {
        HearA();
        // The check lets only the first call dispatch again. The inner pass adds "ab" before the
        // outer one reaches HearB.
        if (heard == "a") {
            signal.Dispatch();
        }
    });
    signal.On(this, &SignalTest::HearB);
    EXPECT_EQ(Dispatched(), "aabb");

    // A once-handler is spent only when its call ends, so the passes nested in that call run it again.
    signal.OffAll();
    signal.Once(this, [this] {
        HearA();
        if (heard.size() < 3) {
            signal.Dispatch();
        }
    });
    EXPECT_EQ(Dispatched(), "aaa");
    EXPECT_EQ(Dispatched(), "");
}

TEST_F(SignalTest, AHandlerMayDestroyItsOwnerOrItsSignal) {
    auto owner = std::make_unique<Object>();
    // Destroying the owner in the middle of the pass also silences its second handler, while the
    // handler of another owner still runs. The hub below goes further and destroys the signal
    // being dispatched.
    signal.On(owner.get(), [&] { owner.reset(); });
    signal.On(owner.get(), Hear('x'));
    signal.On(this, &SignalTest::HearA);
    EXPECT_EQ(Dispatched(), "a");
    EXPECT_EQ(signal.count(), 1);

    auto hub = std::make_unique<SignalHub>("Doomed");
    hub->Get<Sold>().On(this, [&] { hub.reset(); });
    hub->Get<Sold>().On(this, Hear('x'));
    hub->Get<Sold>().Dispatch(1);
    EXPECT_EQ(heard, "a");
}

TEST_F(SignalTest, HubsHandDownThroughHoldersAndMarkedSignalsGoUpWithoutEcho) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    const auto room = scene->CreateSub("Room");
    auto sibling = scene->CreateSub("Sibling");
    const auto heardFrom = [&](SignalHub& hub) {
        heard.clear();
        hub.Get<Sold>().Dispatch(1);
        return heard;
    };
    project.Get<Sold>().On(this, Hear('p'));
    room->Get<Sold>().On(this, Hear('r'));
    sibling->Get<Sold>().On(this, Hear('o'));
    // The scene does not hold this signal yet, and that gap stops the dispatch from reaching the
    // room below it.
    EXPECT_EQ(heardFrom(project), "p");
    scene->Get<Sold>().On(this, Hear('s'));
    EXPECT_EQ(heardFrom(project), "psro");

    room->Get<Sold>().SetDispatchToParent(true);
    sibling->Get<Sold>().SetDispatchToParent(true);
    // The room's dispatch climbs to the scene and stops there, since the scene is not marked
    // itself. It does not come back down to the room or across to the sibling.
    EXPECT_EQ(heardFrom(*room), "rs");
    sibling.reset();
    // The room is still alive but hears nothing: a signal marked to go up is not handed its
    // parent's dispatches.
    EXPECT_EQ(heardFrom(*scene), "s");

    ExpectError("Signal already registered for type");
    EXPECT_EQ(&scene->Bind<Sold>(), &scene->Get<Sold>());
}

TEST_F(SignalTest, ADispatchAllocatesNothingAfterWarmUp) {
    const int atStart = allocationCount;
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    TheSignalInt relayed;
    int total = 0;
    // One signal serves as the handler of another, so the relay is covered by the measurement too.
    project.Get<Sold>().On(&relayed, &TheSignalInt::Dispatch);
    relayed.On(this, [&](int price) { total += price; })->When([] { return true; });
    scene->Get<Sold>().On(this, [&](int price) { total += price; });
    // The first dispatch may still allocate; the count is taken after it. Each dispatch adds 5
    // through the relay and 5 through the scene, which makes 20 after two.
    project.Get<Sold>().Dispatch(5);

    const int warm = allocationCount;
    project.Get<Sold>().Dispatch(5);
    EXPECT_EQ(allocationCount, warm);
    // Shows that the counter works at all; otherwise the equality above would prove nothing.
    EXPECT_GT(warm, atStart);
    EXPECT_EQ(total, 20);
}

}
}
