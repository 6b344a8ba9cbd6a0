/*
 * Checks dependency injection: which binding wins, how cycles and missing bindings are handled, in
 * what order the lifecycle hooks run, and how pools reuse their items. Tills write their hooks
 * into one list of notes kept by the app, so the order can be compared across containers. Clerk
 * and Manager need each other, and shelves are components that receive a till from the container
 * responsible for them.
 */
#include "Core/Fields.h"
#include "Injection/Context.h"
#include "Injection/MemoryPool.h"
#include "TestSupport/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Notes = std::vector<std::string>;

struct ITill : Interface {};

/// Writes down each hook that it gets.
struct Till : Implements<Service, ITill, IInitializable, ITickable, IDisposable> {
    explicit Till(std::string name) : name(std::move(name)) {}

    void Construct() override { Note("construct"); }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(std::string_view hook) const { App::Get<Notes>().push_back(fmt::format("{} {}", hook, name)); }

    std::string name;
};

// A type of its own, so that an execution order can be bound to it without touching plain tills.
struct LateTill final : Till {
    using Till::Till;
};

struct Clerk;

struct Manager final : Service {
    void Inject(Injector& inject) override;
    Ref<Clerk> clerk;
};

struct Clerk final : Service {
    // Covers the kinds of request: a single object, all matches including those of outer
    // containers, matches of this container only, and one by id that may be absent.
    void Inject(Injector& inject) override {
        inject(manager);
        inject(till);
        inject(allTills);
        inject.Local(ownTills);
        inject.Optional(spare, "Spare");
    }

    Ref<Manager> manager;
    Ref<Till> till;
    Ref<Till> spare;
    std::vector<Ref<ITill>> allTills;
    std::vector<Ref<ITill>> ownTills;
};

// Defined only here because Clerk has to be a complete type first.
void Manager::Inject(Injector& inject) {
    inject(clerk);
}

struct TillInstaller final : Installer {
    void InstallBindings() override {
        // Bound first but given the later order 10, so the notes tell binding order and execution
        // order apart.
        container->Bind<LateTill>(name() + " late").AsInterfaces().Eager();
        container->BindExecutionOrder<LateTill>(10);
        container->Bind<Till>(name()).AsSelfAndInterfaces().Eager();
    }
};

struct Shelf : Component {};

struct CornerShelf final : Shelf, Injectable {
    void Inject(Injector& inject) override { inject(till); }
    void Start() override { till->Note("start"); }
    Ref<Till> till;
};

CONTENT_TYPE(TillInstaller);
CONTENT_TYPE(CornerShelf);

class InjectionTest : public AppTest {
protected:
    // A bare project container, whatever the game ships.
    InjectionTest() : AppTest({"support/framework-content"}) {}

protected:
    // Hands over the notes and leaves an empty list, so the next call returns only what came
    // since.
    Notes TakeNotes() { return std::exchange(App::Get<Notes>(), {}); }

    // The room is inactive and has a container of its own. Its shelf takes a till from there, but
    // its SceneBinding publishes the shelf itself in the scene's container. The other shelf stands
    // outside the room and belongs to the shop.
    void LoadShop() {
        WriteContent("Scenes/Shop", R"({"children": [
            {"name": "Shelf", "components": {"CornerShelf": {}}},
            {"name": "room", "active": false, "components": {"ObjectContext": {}, "TillInstaller": {}}, "children": [
                {"components": {"CornerShelf": {}, "SceneBinding": {"_components": ["@."], "_context": "Scene"}}}]},
            {"name": "shop", "components": {"SceneContext": {}, "TillInstaller": {}}}]})");
        LoadScene("Shop");
    }

    Container& shop() { return Scenes::Get().FindComponent<SceneContext>()->container(); }
};

TEST_F(InjectionTest, TheNearestAndTheMostSpecificBindingWinsAndCyclesResolve) {
    // Declared first because the inner container points to it.
    Container outer("outer", nullptr);
    Container inner("inner", &outer);
    outer.Bind<Till>("outer").AsSelfAndInterfaces();
    inner.Bind<Till>("inner").AsSelfAndInterfaces();
    // Bound without interfaces, like the "Fresh" one below, so neither turns up in the lists of
    // ITill.
    inner.Bind<Till>("clerk's own").WhenInjectedInto<Clerk>();
    inner.Bind<Till>("fresh").WithId("Fresh").Transient();
    inner.Bind<Clerk>();
    inner.Bind<Manager>();

    const Clerk* clerk = inner.Resolve<Clerk>();
    EXPECT_EQ(clerk->manager->clerk, clerk);
    EXPECT_EQ(clerk->till->name, "clerk's own");
    EXPECT_FALSE(clerk->spare);
    // The nearest container's match comes first, then the outer one's.
    EXPECT_EQ(clerk->allTills, (std::vector<Ref<ITill>>{inner.Resolve<Till>(), outer.Resolve<Till>()}));
    EXPECT_EQ(clerk->ownTills.size(), 1u);
    EXPECT_NE(inner.Resolve<Till>("Fresh"), inner.Resolve<Till>("Fresh"));
}

TEST_F(InjectionTest, AMissingBindingNamesTheConsumerTheTypeAndTheContainer) {
    Container container("Attic", nullptr);
    // The manager is bound but its clerk is not, so the failure comes from a dependency and not
    // from the type asked for.
    container.Bind<Manager>();
    EXPECT_THAT([&] { container.Resolve<Manager>(); },
                ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Attic"), HasSubstr("Clerk"), HasSubstr("Manager"))));
}

TEST_F(InjectionTest, AllContextsConstructBeforeAnyInitialisesAndOnlyActiveOnesTick) {
    LoadShop();
    // Construction follows binding order, one container after the other. Initialisation goes by
    // execution order across both, so the late tills come last. The inactive room is constructed
    // and initialised, but its shelf does not start and its tills do not tick.
    EXPECT_THAT(TakeNotes(), ElementsAre("construct shop late", "construct shop", "construct room late",
                                         "construct room", "initialize shop", "initialize room", "initialize shop late",
                                         "initialize room late", "start shop", "tick shop", "tick shop late"));

    const Ref<Till> till = shop().Resolve<Till>();
    EXPECT_EQ(dynamic_cast<CornerShelf&>(*shop().Resolve<Shelf>()).till->name, "room");
    Scenes::Get().UnloadAllNow();
    Step();
    // The room goes before the shop that encloses it, and within each the late till goes before
    // the plain one.
    EXPECT_THAT(TakeNotes(), ElementsAre("dispose room late", "dispose room", "dispose shop late", "dispose shop"));
    EXPECT_TRUE(till.IsDestroyed());
}

TEST_F(InjectionTest, APoolHandsOutInjectedItemsAndReusesReturnedOnes) {
    WriteContent("Shelf", R"({"components": {"CornerShelf": {}}})");
    LoadShop();
    shop().Bind<MemoryPool<CornerShelf>>(PoolSource{Resources::Load<CornerShelf>("Shelf"), "Shelves"});
    auto* pool = shop().Resolve<MemoryPool<CornerShelf>>();
    CornerShelf* shelf = pool->Spawn();
    EXPECT_EQ(shelf->till->name, "shop");

    // Moved out of the pool's parent on purpose, so that returning the shelf has to put it back
    // under "Shelves".
    shelf->transform()->SetParent(nullptr);
    pool->Despawn(shelf);
    ExpectError("twice");
    pool->Despawn(shelf);
    EXPECT_FALSE(shelf->sceneObject()->activeSelf());
    EXPECT_EQ(shelf->transform()->parent()->name(), "Shelves");
    // The first spawn reuses the returned shelf. The second has to give another one, which shows
    // that the rejected second return did not list the shelf twice.
    EXPECT_EQ(pool->Spawn(), shelf);
    EXPECT_NE(pool->Spawn(), shelf);
}

}
