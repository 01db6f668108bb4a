/*
 * Pins the JSON form of an item from both sides: what is written for an item, and what reading
 * accepts, fills with defaults or refuses. The fixture's Read turns a text into an item, and
 * RecordWith wraps component text in a record for template 101, so that a case states just the
 * part it is about. Template ids in the texts resolve through the database that ItemsTest sets up
 * before each test, so the expected numbers depend on the content written there.
 */
#include <string>

#include "items/ItemsTest.h"
#include "items/components/ChainMember.h"
#include "items/components/Mock.h"

namespace BoardManagement {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ItemRecordTest : public ItemsTest {
protected:
    static std::shared_ptr<ItemInstance> Read(std::string_view json) {
        return JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(json);
    }

    static std::string RecordWith(std::string_view components) {
        return fmt::format(R"({{"m_TemplateId":101,"m_InstanceComponents":[{}]}})", components);
    }
};

TEST_F(ItemRecordTest, IsWrittenByteForByteAndReadsBackTheSame) {
    // The drop table mirrors the pot's content: Tea1 is given there as a bare path and gets weight
    // 1.0, while Bun1 states 0.5 and carries a Locked of its own.
    const std::string record =
        R"({"m_TemplateId":301,"m_InstanceComponents":[{"$type":"BoardManagement.Components.ChainMember, GameLogic"},)"
        R"({"$type":"BoardManagement.Components.Draggable, GameLogic"},)"
        R"({"$type":"StandIns.Source, GameLogic","spawnCount":5,"items":[)"
        R"({"weight":1.0,"item":{"m_TemplateId":101,"m_InstanceComponents":[]}},)"
        R"({"weight":0.5,"item":{"m_TemplateId":201,"m_InstanceComponents":[{"$type":"StandIns.Locked, GameLogic"}]}})"
        R"(]}]})";
    const auto pot = Place("Pot1");
    // Bubble answers false to CanBeSerialized, so the pot now has a component that the expected
    // text must lack.
    pot->AddComponent<StandIns::Bubble>();
    EXPECT_EQ(JsonSerialization::Serialize(*pot), record);

    const auto read = Read(record);
    EXPECT_EQ(JsonSerialization::Serialize(*read), record);
    EXPECT_EQ(read->Template(), Template("Pot1"));
    // The text holds neither slot nor chain, so an item that was only read has neither.
    EXPECT_FALSE(read->GetSlot());
    EXPECT_FALSE(read->GetComponent<ChainMember>()->chain);
}

TEST_F(ItemRecordTest, AnItemMayHaveNoTemplate) {
    // In both directions -1 stands for no template. Reading it succeeds; the failure comes when a
    // live item is to be made from it.
    const std::string record = R"({"m_TemplateId":-1,"m_InstanceComponents":[]})";
    EXPECT_EQ(JsonSerialization::Serialize(ItemInstance()), record);
    EXPECT_FALSE(Read(record)->Template());
    EXPECT_THROW(ItemManager::CreateItemJson(StandIns::AddSlot(), Read(record)), MissingReferenceError);
}

TEST_F(ItemRecordTest, WhatIsUnknownIsIgnoredAndWhatIsAbsentKeepsItsDefault) {
    // The template id comes after the components here, and the type tag lacks the blank after its
    // comma and has a further part, yet both are understood.
    const auto item = Read(R"({"version":2,"m_InstanceComponents":[
        {"$type":"StandIns.Source,GameLogic, Version=1.0","odd":[],"items":[
            {"item":{"m_TemplateId":102,"m_InstanceComponents":[]}}]}],"m_TemplateId":301})");
    const auto source = item->GetComponent<StandIns::Source>();
    EXPECT_EQ(source->spawnCount, 0);
    EXPECT_EQ(source->items.at(0).weight, 1);
    EXPECT_EQ(source->items.at(0).item->Template(), Template("Tea2"));
}

TEST_F(ItemRecordTest, ABadRecordFailsWithAnErrorOfTheReader) {
    // Each of the 200 rounds puts the record so far inside a source's drop table, so the depth is
    // made of well-formed item records.
    std::string nested = RecordWith("");
    for (int depth = 0; depth < 200; ++depth) {
        std::string source = R"({"$type":"StandIns.Source, GameLogic","items":[{"item":)";
        nested = RecordWith(source.append(nested).append("}]}"));
    }
    // An empty complaint is contained in every message, so the truncated first case checks only
    // that the error is a JsonError.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"m_TemplateId":101,"m_Inst)", ""},
        {"[]", "must be an object"},
        {nested, "deep"},
        {R"({"m_InstanceComponents":[]})", "m_TemplateId"},
        {R"({"m_TemplateId":"101","m_InstanceComponents":[]})", "m_TemplateId"},
        {R"({"m_TemplateId":999,"m_InstanceComponents":[]})", "no item template 999"},
        {R"({"m_TemplateId":101})", "m_InstanceComponents"},
        {R"({"m_TemplateId":101,"m_InstanceComponents":null})", "m_InstanceComponents"},
        {R"({"m_TemplateId":101,"m_InstanceComponents":{}})", "ComponentCollection should have StartArray token"},
        {RecordWith("null"), "expected an object"},
        {RecordWith("{}"), "$type"},
        {RecordWith(R"({"$type":""})"), "names no item component"},
        {RecordWith(R"({"$type":"BoardManagement.Components.Gone, GameLogic"})"), "names no item component"},
        {RecordWith(R"({"$type":"Elsewhere.Draggable, GameLogic"})"), "names no item component"},
        {RecordWith(R"({"$type":"BoardManagement.Components.Draggable, Other"})"), "names no item component"},
        {RecordWith(R"({"$type":"BoardManagement.ItemChain, GameLogic"})"), "names no item component"},
        {RecordWith(R"({"$type":"BoardManagement.Components.Mock, GameLogic"})"), "Mock"},
        {RecordWith(R"({"$type":"StandIns.Source, GameLogic","spawnCount":true})"), "spawnCount"},
        {RecordWith(R"({"$type":"StandIns.Source, GameLogic","items":[{"item":null}]})"), "'item'"},
    };
    for (const auto& [record, complaint] : cases) {
        EXPECT_THAT([&json = record] { Read(json); }, ThrowsMessage<JsonError>(HasSubstr(complaint)))
            << record.substr(0, 200);
    }
}

TEST_F(ItemRecordTest, AMockAbortsItsRecordAndLeavesNothingInTheNext) {
    ItemInstance item(Template("Tea1"));
    item.AddComponent<ComponentImplementations::Mock>();
    EXPECT_THAT([&] { JsonSerialization::Serialize(item); },
                ThrowsMessage<JsonError>("Mock component is not supposed to be serialized"));

    // The same item must now give a whole record; text left over from the aborted attempt would
    // break the comparison.
    item.RemoveComponent<ComponentImplementations::Mock>();
    EXPECT_EQ(JsonSerialization::Serialize(item), RecordWith(""));
}

}  // namespace
}  // namespace BoardManagement
