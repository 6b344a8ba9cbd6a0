/*
 * Feeds remote values from a local HTTP server into typed values and checks what each one holds
 * and where it says it came from. One fetch serves all values: any of them may start it, and each
 * then takes its own key from the answer, the cache or its default. Further tests cover the
 * conversion of numbers that do not fit, and config properties that read from the save file or
 * through the getter a game binds. Waiting is done on the update signal, which comes for failed
 * fetches too.
 */
#include "KorvaltCore.Game/RemoteConfig/ConfigProperties.h"
#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/LoopbackServer.h"

namespace KorvaltCore::Game {

namespace {

/// A game's own remote keys, here all answered by the defaults they are asked with, plus one.
class PlusOneGetter final : public Implements<CoreController, IRemoteConfigGetter> {
public:
    bool GetConfigValue(std::string_view, bool defaultValue) const override { return defaultValue; }
    // Adding one tells a value that passed through this getter from the untouched default: a
    // default of 3 arrives as 4.
    int GetConfigValue(std::string_view, int defaultValue) const override { return defaultValue + 1; }
    float GetConfigValue(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetConfigValue(std::string_view, std::string defaultValue) const override { return defaultValue; }
};

// The source is a template parameter, so properties with the same key and default can be compared
// across sources.
template <ConfigPropertyBase::Source From>
class Difficulty final : public ConfigProperty<int> {
    Source source() const override { return From; }
    std::string key() const override { return "difficulty"; }
    int defaultValue() const override { return 3; }
};

// Its default of 30 differs from the 40 and 50 the server sends, so a fallback to the default
// would show.
class Interval final : public IntValueRC {
protected:
    int defaultValue() const override { return 30; }
    std::string_view remoteKey() const override { return "interval"; }
};

class RemoteConfigTest : public LevelTest {
protected:
    RemoteConfigTest() {
        configure = [this](GameCoreSettings& settings) { settings.remoteConfigs.address = server.Address("/config"); };
    }

    LoopbackServer server;
};

TEST_F(RemoteConfigTest, AValueIsItsZeroUntilAFetchAndEveryCompletionUpdatesItWithItsOrigin) {
    server.SetReply({200, R"({"showAds": true})"});
    Boot();
    auto showAds = container().Create<ShowAdsRC>();
    EXPECT_FALSE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Default);
    // Counts completed fetches, not changes of value, which lets the test wait for a fetch that
    // changes nothing or fails.
    int updates = 0;
    showAds->onUpdated.On(this, [&] { ++updates; });

    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 1; }));
    EXPECT_TRUE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Remote);

    // The same answer again still updates; a failed fetch falls back on the cache and says so.
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 2; }));
    // A key of the wrong type keeps its cached value, also on the disk, while the rest of the answer is taken.
    auto interval = container().Create<Interval>();
    // Only showAds is ever fetched here, yet interval takes its 40 from the same answer. Origins
    // are kept per key: the wrongly typed one reports Cached while its neighbour reports Remote.
    server.SetReply({200, R"({"showAds": "yes", "interval": 40})"});
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 3; }));
    EXPECT_TRUE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(interval->value(), 40);
    EXPECT_EQ(interval->origin(), RemoteConfigOrigin::Remote);
    server.SetReply({500, ""});
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 4; }));
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Cached);
    EXPECT_TRUE(showAds->value());
    EXPECT_EQ(interval->value(), 40);

    // Either key can be the wrong one. A key the answer lacks is the default, and so is a wrongly typed one with
    // nothing cached for it.
    const auto fetch = [&](std::string body) {
        server.SetReply({200, std::move(body)});
        // The count is taken before the fetch starts, so the wait ends on this fetch's completion
        // and not on an earlier one.
        const int before = updates;
        showAds->Fetch();
        EXPECT_TRUE(RunUntilOutside([&] { return updates > before; }));
    };
    fetch(R"({"showAds": true, "interval": "soon"})");
    EXPECT_EQ(interval->value(), 40);
    EXPECT_EQ(interval->origin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Remote);
    // Leaving showAds out of a good answer also drops its cached true. That is why the wrong type
    // in the next answer ends at the default, false, and not at the cache.
    fetch(R"({"interval": 50})");
    EXPECT_FALSE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Default);
    EXPECT_EQ(interval->value(), 50);
    EXPECT_EQ(interval->origin(), RemoteConfigOrigin::Remote);
    fetch(R"({"showAds": "yes", "interval": 50})");
    EXPECT_FALSE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Default);
}

}

}

namespace KorvaltCore::Game {

namespace {

// Two rules for numbers out of range: the fetcher's getters clamp to the nearest limit of the
// type, while StoredAs gives no value at all.
TEST_F(RemoteConfigTest, ANumberBeyondAnIntegerSaturatesWhenAskedForAndIsNoneWhenStored) {
    server.SetReply({200, R"({"far": 1e300, "near": -1e300, "fine": 12345678901})"});
    Boot();
    auto* fetcher = Resolve<IRemoteConfigFetcher>();
    auto showAds = container().Create<ShowAdsRC>();
    bool fetched = false;
    showAds->onUpdated.On(this, [&] { fetched = true; });
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return fetched; }));
    EXPECT_EQ(fetcher->GetLong("far", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(fetcher->GetLong("near", 0), std::numeric_limits<std::int64_t>::min());
    // Larger than a 32-bit integer can hold, but within 64 bits, so it must come back exact.
    EXPECT_EQ(fetcher->GetLong("fine", 0), 12345678901);
    EXPECT_EQ(fetcher->GetInt("far", 0), std::numeric_limits<int>::max());

    EXPECT_EQ(StoredAs<int>(Data(1e300)), std::nullopt);
    // One below the smallest int is refused, and the smallest int itself, on the next line, is
    // accepted. A negative number for an unsigned type and a NaN are refused as well.
    EXPECT_EQ(StoredAs<int>(Data(-2147483649.0)), std::nullopt);
    EXPECT_EQ(StoredAs<int>(Data(-2147483648.0)), std::numeric_limits<int>::min());
    EXPECT_EQ(StoredAs<unsigned>(Data(-1)), std::nullopt);
    EXPECT_EQ(StoredAs<std::int64_t>(Data(std::nan(""))), std::nullopt);
    EXPECT_EQ(StoredAs<double>(Data(1e300)), 1e300);
}

// The adapter lives in the static container, made with it, beside the getter that the game binds there.
TEST_F(RemoteConfigTest, AConfigPropertyTakesItsValueFromItsSourceAndOnlyASavedOneIsWritten) {
    configure = [](GameCoreSettings& settings) {
        settings.remoteConfigs.enable = true;
        settings.remoteConfigs.configs = {{.gameKey = "difficulty", .serviceKey = "game_difficulty"}};
    };
    // Bound before Boot(), so that the getter is already there when the adapter is made.
    Container::Static().Bind<PlusOneGetter>().AsInterfaces();
    Boot();
    Container& scene = container();
    const auto* adapter = Container::Static().TryResolve<RemoteConfigsAdaptController>();
    ASSERT_NE(adapter, nullptr);
    // The scene's container finds the adapter of the static one and does not make its own.
    EXPECT_EQ(scene.Resolve<RemoteConfigsAdaptController>(), adapter);
    scene.Bind<ConfigPropertiesSaveData>().AsSelf();

    auto saved = scene.Create<Difficulty<ConfigPropertyBase::Source::Saves>>();
    EXPECT_EQ(saved->value, 3); // nothing saved yet
    saved->SetValueAndSave(5);
    // A new property object reads the 5 back, so it was stored and not merely held by the first
    // object.
    EXPECT_EQ(scene.Create<Difficulty<ConfigPropertyBase::Source::Saves>>()->value, 5);

    auto remote = scene.Create<Difficulty<ConfigPropertyBase::Source::Remote>>();
    // The default 3 went through the bound getter, which added one.
    EXPECT_EQ(remote->value, 4);
    // Saving through a property whose source is Remote logs a message and leaves the stored 5 as
    // it was.
    remote->SetValueAndSave(9);
    EXPECT_EQ(CountLogged("Source for config property difficulty is not set to Saves."), 1);
    EXPECT_EQ(scene.Create<Difficulty<ConfigPropertyBase::Source::Saves>>()->value, 5);

    ExpectError("Hasn't found key pair with gameKey speed.");
    // With no key pair for "speed", the default comes back as given. A result of 8 would mean the
    // getter had been asked.
    EXPECT_EQ(scene.Resolve<RemoteConfigsAdaptController>()->GetConfigValue("speed", 7), 7);
}

}

}
