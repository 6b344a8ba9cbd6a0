#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/LoopbackServer.h"

namespace KorvaltCore::Game {

namespace {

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
    int updates = 0;
    showAds->onUpdated.On(this, [&] { ++updates; });

    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 1; }));
    EXPECT_TRUE(showAds->value());
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Remote);

    // The same answer again still updates; a failed fetch falls back on the cache and says so.
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 2; }));
    server.SetReply({200, R"({"showAds": "yes"})"});
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 3; }));
    EXPECT_FALSE(showAds->value()); // the wrong type gives the default
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Remote);
    server.SetReply({500, ""});
    showAds->Fetch();
    ASSERT_TRUE(RunUntilOutside([&] { return updates == 4; }));
    EXPECT_EQ(showAds->origin(), RemoteConfigOrigin::Cached);
    EXPECT_FALSE(showAds->value());
}

}

}
