/*
 * Checks how a default binding, an object factory and a simple pool create and share instances.
 * Wallet counts its constructions, so a second instance would show up in made, and Stamp shows
 * that a component built by the factory receives the same wallet the container resolves.
 */
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "KorvaltCore.Plugins/InjectionAddons/SceneObjectWithComponentFactory.h"
#include "KorvaltCore.Plugins/Pools/SimplePool.h"
#include "KorvaltCore.Plugins/Utils/TemplateUtils.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Tools {
namespace {

using testing::ElementsAre;

struct IEarner : Interface {};
struct ISpender : Interface {};

struct Wallet final : Implements<Service, IEarner, ISpender> {
    Wallet() { ++made; }
    static inline int made = 0;
};

struct Stamp final : Implements<Component, Injectable> {
    void Inject(Injector& inject) override { inject(wallet); }
    Ref<Wallet> wallet;
};
CONTENT_TYPE(Stamp);

class InjectionAddonsTest : public AppTest {};

TEST_F(InjectionAddonsTest, ADefaultBindingIsOneInstanceMadeAtOnceAndFoundByEachContract) {
    Container container("Scene", &Container::Static());
    // The counter is static and outlives a container, so it is reset before the binding is made.
    Wallet::made = 0;
    BindDefault<Wallet>(&container);
    container.Bind<SceneObjectWithComponentFactory<Stamp>>().AsSelf();
    container.ResolveRoots();
    EXPECT_EQ(Wallet::made, 1);
    auto* wallet = container.Resolve<Wallet>();
    // The interfaces are separate bases with addresses of their own, so the wallet is cast to each
    // one before the pointers are compared.
    EXPECT_EQ(container.Resolve<IEarner>(), static_cast<IEarner*>(wallet));
    EXPECT_EQ(container.Resolve<ISpender>(), static_cast<ISpender*>(wallet));

    Stamp* stamp = container.Resolve<SceneObjectWithComponentFactory<Stamp>>()->Create("Receipt");
    EXPECT_EQ(stamp->name(), "Receipt");
    EXPECT_EQ(stamp->wallet.get(), wallet);
    EXPECT_EQ(Wallet::made, 1);
    EXPECT_EQ(TemplateUtils::Instantiate(stamp->sceneObject(), nullptr)->name(), "Receipt");
}

TEST_F(InjectionAddonsTest, ASimplePoolHandsOutTheOldestFreeItemAndKeepsEachOnce) {
    int created = 0;
    SimplePool<int> pool([&] { return 100 + created++; });
    EXPECT_EQ(pool.Spawn(), 100);
    EXPECT_EQ(pool.Spawn(), 101);
    pool.Despawn(101);
    pool.Despawn(100);
    ExpectError("Already in pool!");
    pool.Despawn(100);
    // Braced initialisers are evaluated from left to right, so the three spawns have a fixed
    // order. 101 was returned first and leaves first; the refused second return of 100 adds
    // nothing, so the third spawn has to create 102.
    EXPECT_THAT((std::vector{pool.Spawn(), pool.Spawn(), pool.Spawn()}), ElementsAre(101, 100, 102));
}

}
}
