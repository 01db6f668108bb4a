/*
 * Reads and writes integer references that take their value from a constant, a named variable or a
 * variable held in a field of a behaviour. Oven carries the references, and scene text decides
 * which source they use. The tests then change the source and look through the reference again, to
 * see what is shared, what falls back and what is remembered.
 */
#include "engine/scene/Instantiate.h"
#include "framework/FrameworkTest.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon {
namespace {

struct Oven : SceneBehaviour {
    static void Describe(TypeInfo<Oven>& type) {
        type.Field("heat", &Oven::heat);
        type.Field("watched", &Oven::watched);
        type.Field("own", &Oven::own);
    }

    IntReference heat;
    // Its default type makes plain text the name of a variable, so "watched: Heat" needs no nested
    // fields, while "heat: 200" is a constant.
    IntReference watched{Reference::Type::GlobalVariable};
    // The variable that heat finds by field name in the last test.
    Ref<Variable> own;
};

class ReferenceTest : public FrameworkTest<Oven> {
protected:
    ReferenceTest() { WriteContent("data/Heat.yaml", "IntVariable: {editorValue: 5}"); }

    static Oven& AddOven(std::string_view fields) {
        return *AddScene(fmt::format("- {{name: A, components: [Oven: {}]}}", fields))
                    .Root()
                    .GetComponentInChildren<Oven>();
    }
};

TEST_F(ReferenceTest, ReadsAndWritesAConstantOrANamedVariable) {
    Oven& constant = AddOven("{heat: 200}");
    constant.heat.SetValue(constant.heat.Value() + 1);
    EXPECT_EQ(constant.heat.Value(), 201);

    Oven& named = AddOven("{heat: {variable: Heat}, watched: Heat}");
    named.heat.SetValue(named.heat.Value() + 1);
    // Both references lead to the same variable, so what heat wrote (5 + 1) is read through
    // watched.
    EXPECT_EQ(named.watched.Value(), 6);
    EXPECT_TRUE(named.watched.GetVariable()->IsDirty());
}

TEST_F(ReferenceTest, AMissingNamedVariableGivesTheConstant) {
    Oven& oven = AddOven("{heat: {m_type: GlobalVariable, constantValue: 7}}");
    EXPECT_FALSE(oven.heat.GetVariable());
    // The write is dropped and does not reach the constant, which stays 7.
    oven.heat.SetValue(1);
    EXPECT_EQ(oven.heat.Value(), 7);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Value reference of type int is set to use a variable which is null."), 1);
}

TEST_F(ReferenceTest, AMemberVariableIsLookedForUntilItIsThere) {
    // The copy is used, so "." must have come to mean the copied oven: the variables set below are
    // put on the copy alone.
    Oven& oven = Instantiate(AddOven("{heat: {behaviour: ., fieldName: own}}"));
    EXPECT_THROW(oven.heat.Value(), MissingReferenceError);
    oven.own = Variable::Create<BoolVariable>();
    // Neither an empty field nor a variable of the wrong kind is remembered, so a later lookup can
    // still succeed.
    EXPECT_THROW(oven.heat.Value(), InvalidCastError);

    oven.own = Resources::Load<Variable>("Heat");
    EXPECT_EQ(oven.heat.Value(), 5);
    oven.own = nullptr;
    EXPECT_EQ(oven.heat.Value(), 5) << "once found, it is remembered";
}

}  // namespace
}  // namespace OrrinCommon
