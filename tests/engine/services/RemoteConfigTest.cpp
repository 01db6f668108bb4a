/*
 * Checks how the configuration that ships with the game is combined with an override file in the
 * data folder. Launch() writes both files and then relaunches, so that the new run reads them.
 * Faults in the two are treated differently: a bad override is logged and dropped, a bad shipped
 * file is a content error.
 */
#include "engine/services/Outages.h"
#include "engine/services/RemoteConfig.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class RemoteConfigTest : public Testing::EngineTest {
protected:
    void Launch(std::string_view shipped, std::string_view overrides) {
        WriteContent("remote_config.yaml", shipped);
        m_Folder.Write("data/remote_config.yaml", overrides);
        Relaunch();
    }
};

TEST_F(RemoteConfigTest, TheDataFolderOverridesSingleKeys) {
    Launch("{level: 4, bubbles: 1, interval: 0-90}", "{level: -7, phrase: open sesame}");
    const RemoteConfig& config = RemoteConfig::Get();
    EXPECT_EQ(config.GetInt("level", 0), -7);
    EXPECT_EQ(config.GetInt("bubbles", 0), 1);
    // "0-90" is not a whole number, so GetInt gives the fallback of 5 although the key exists.
    EXPECT_EQ(config.GetInt("interval", 5), 5);
    EXPECT_EQ(config.GetString("interval", ""), "0-90");
    EXPECT_EQ(config.GetString("phrase", ""), "open sesame");
    EXPECT_EQ(config.GetString("absent", "fallback"), "fallback");

    Outages::Begin(OutsideService::RemoteConfig);
    // During an outage not even the shipped value of 4 is given, just the caller's fallback.
    EXPECT_EQ(config.GetInt("level", 0), 0);
}

TEST_F(RemoteConfigTest, AFaultyOverrideIsIgnoredAsAWholeAndNotQuoted) {
    for (const char* fault : {"phrase: [secret]", "phrase: \"secret", "phrase: *secret", "phrase secret:", "level: 9",
                              "bubbles: secret", "phrase: &secret [*secret]"}) {
        // The valid first line must be dropped along with the fault, so the level is 4 and not 7.
        // "level: 9" is a fault because it repeats a key.
        Launch("{level: 4, bubbles: 1}", fmt::format("level: 7\n{}", fault));
        EXPECT_EQ(RemoteConfig::Get().GetInt("level", 0), 4) << fault;
        EXPECT_EQ(m_Log.Take(LogLevel::Error, "secret"), 0) << fault;
        EXPECT_EQ(m_Log.Take(LogLevel::Error, "data/remote_config.yaml:"), 1) << fault;
    }
}

TEST_F(RemoteConfigTest, AFaultyShippedFileIsAContentError) {
    EXPECT_THAT(ContentErrorOf([this] { Launch("level: 4\nbubbles: [1]", ""); }),
                testing::HasSubstr("content/remote_config.yaml:2: "));
}

TEST_F(RemoteConfigTest, TheGameShipsNoPassPhrase) {
    UseGameContent();
    // Shows that the game's own configuration was read, so the "none" below means a key that is
    // absent.
    EXPECT_EQ(RemoteConfig::Get().GetInt("enable_bubble", 0), 1);
    EXPECT_EQ(RemoteConfig::Get().GetString("sandbox_password", "none"), "none");
}

}  // namespace
}  // namespace Engine
