/*
 * Checks the saved game as a stack of two layers: values written by the game go to PrefsStore, and
 * keys absent there are answered from a read-only asset, the initial save. The fixture writes that
 * asset first, and the tests reach both layers through Save(). Relaunch stands for a new run of
 * the game, which shows what was really kept. The last tests open DataAssetContext directly, for
 * faulty and for writable assets.
 */
#include <limits>

#include "engine/storage/PrefsStore.h"
#include "events/EventsTest.h"
#include "events/saving/DataAssetContext.h"
#include "events/saving/SerializationContext.h"
#include "events/saving/SerializedValue.h"

namespace Serialization {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Saving : public Events::EventsTest {
protected:
    // The two lists are parallel: order_index belongs to 2 and greeting to hello.
    Saving() { WriteSave("InitialBoard", "{keys: [order_index, greeting], values: [2, hello]}"); }

    void WriteSave(const std::string& name, const std::string& fields) const {
        WriteContent("data/Saves/" + name + ".yaml", "AssetSerializationData: " + fields);
    }

    static SerializationContext& Save() { return SerializationContext::Default(); }
};

TEST_F(Saving, TheInitialSaveAnswersUntilTheGameWritesAndOnlyAPushOutlastsTheRun) {
    EXPECT_EQ(Save().GetInt("order_index"), 2);
    EXPECT_EQ(Save().GetString("absent", "none"), "none");
    Save().SetInt("order_index", 3);
    // Playing a frame does not push by itself, so the 3 is gone after the relaunch and the initial
    // 2 answers again.
    Step();
    Relaunch();
    EXPECT_EQ(Save().GetInt("order_index"), 2);

    Save().SetInt("order_index", 3);
    Save().SetString("greeting", "");
    Save().Push();
    Step();
    Relaunch();
    EXPECT_EQ(Save().GetInt("order_index"), 3);
    EXPECT_EQ(Save().GetString("greeting", "none"), "");
    EXPECT_THAT(PrefsStore::Keys(), ElementsAre("greeting", "order_index"));
}

TEST_F(Saving, AnOldInstallKeepsItsPrefix) {
    // A key with this prefix marks the old install. From then on the bare order_index of 40 is
    // neither read nor overwritten: reads fall through to the initial 2, and the write lands under
    // the prefixed key.
    PrefsStore::SetString("Zizu6_app_version", "0.9");
    PrefsStore::SetInt("order_index", 40);

    EXPECT_EQ(Save().GetString("app_version"), "0.9");
    EXPECT_EQ(Save().GetInt("order_index"), 2);
    Save().SetInt("order_index", 3);
    EXPECT_EQ(PrefsStore::GetString("Zizu6_order_index"), "3");
    EXPECT_EQ(PrefsStore::GetString("order_index"), "40");
    EXPECT_EQ(PrefsStore::GetString("%pp_prefix%"), "Zizu6");
}

TEST_F(Saving, ClearingEmptiesTheWholeStoreAndUncoversTheInitialSave) {
    // Written past the save, yet Clear removes it too, since it empties the store and not just the
    // save's own keys.
    PrefsStore::SetString("LastKnownUnixTime", "5");
    Save().SetInt("order_index", 3);
    Save().Clear();

    EXPECT_THAT(PrefsStore::Keys(), testing::IsEmpty());
    EXPECT_EQ(Save().GetInt("order_index"), 2);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Not clearing data asset context"), 1);
}

// Rows share one key and nothing removes it in between, so the row without text must come first.
// An empty asBool means that the read returns its fallback; trying both fallbacks rules out a
// lucky match. For instance, 4000000000 exceeds the int32_t maximum of 2147483647, so GetInt gives
// 5 while GetLong gives the number.
TEST_F(Saving, TypedReadsFallBackOnWhatIsNoSuchNumber) {
    constexpr int kFallback = 5;
    const struct {
        const char* text;
        int32_t asInt;
        std::optional<bool> asBool;
        int64_t asLong;
    } cases[] = {{nullptr, kFallback, {}, kFallback},
                 {"1", 1, true, 1},
                 {"0", 0, false, 0},
                 {"7", 7, true, 7},
                 {"-1", -1, {}, -1},
                 {"abc", kFallback, {}, kFallback},
                 {"1.5", kFallback, {}, kFallback},
                 {"4000000000", kFallback, {}, 4'000'000'000}};
    for (const auto& [text, asInt, asBool, asLong] : cases) {
        SCOPED_TRACE(text ? text : "absent");
        if (text) Save().SetString("key", text);
        EXPECT_EQ(Save().GetInt("key", kFallback), asInt);
        EXPECT_EQ(Save().GetLong("key", kFallback), asLong);
        for (const bool fallback : {false, true}) EXPECT_EQ(Save().GetBool("key", fallback), asBool.value_or(fallback));
    }

    Save().SetLong("key", std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Save().GetString("key"), "-9223372036854775808");
    Save().SetBool("key", true);
    EXPECT_EQ(SerializedValue<int>("key").Value(), 1);
    // Unlike GetInt, a SerializedValue does not fall back: the initial save's "hello" is no int,
    // so construction throws.
    EXPECT_THROW(SerializedValue<int>("greeting"), std::invalid_argument);
}

TEST_F(Saving, AFaultyOrMissingInitialSaveFailsEveryCall) {
    WriteSave("InitialBoard", "{keys: [a, a], values: [1, 2]}");
    // The second call has to fail like the first, so a failed load must not leave a half-built
    // default context behind.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT(ContentErrorOf(Save), AllOf(HasSubstr("InitialBoard.yaml:1"), HasSubstr("'a' is given twice")));
    }
    WriteSave("Short", "{keys: [a, b], values: [1]}");
    EXPECT_THAT(ContentErrorOf([] { DataAssetContext("Saves/Short"); }), HasSubstr("'b' has no value"));
    EXPECT_THROW(DataAssetContext("Saves/Absent"), MissingReferenceError);
}

// The settings choose the initial save by name; here the 9 can only come from AutoFallbackSave, as
// the fixture's InitialBoard holds 2.
TEST_F(Saving, WithoutANameTheFallbackSaveIsUsed) {
    WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {InitialSaveName: ''}");
    WriteSave("AutoFallbackSave", "{keys: [order_index], values: [9]}");

    EXPECT_EQ(Save().GetInt("order_index"), 9);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Initial save name is null or empty"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "DataAssetContext: Path was null or empty."), 1);
}

TEST_F(Saving, AWritableAssetKeepsWhatIsPushedIntoItsLists) {
    WriteSave("Draft", "{m_IsReadOnly: false}");
    // This context ends without PushDict, so its value never reaches the lists. Opening the next
    // one starts from the lists again, which is why the later push does not carry "lost" along.
    DataAssetContext("Saves/Draft").SetInt("lost", 1);
    DataAssetContext draft("Saves/Draft");
    draft.SetInt("kept", 2);
    Resources::Load<AssetSerializationData>("Saves/Draft")->PushDict();

    const DataAssetContext reopened("Saves/Draft");
    EXPECT_FALSE(reopened.Contains("lost"));
    EXPECT_EQ(reopened.GetInt("kept"), 2);
}

}  // namespace
}  // namespace Serialization
