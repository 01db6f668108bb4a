#include <string>
#include <utility>

#include "framework/FrameworkTest.h"
#include "framework/binding/ImageFillSetter.h"
#include "framework/binding/TextSetters.h"

namespace OrrinCommon {
namespace {

using testing::HasSubstr;

class SetterTest : public FrameworkTest<> {
protected:
    static void AddNode(std::string_view components, bool isActive = true) {
        AddScene(fmt::format("- {{name: A, active: {}, components: [{}]}}", isActive, components));
    }

    static const std::string& Label() { return Get<Text>("A").GetText(); }
};

TEST_F(SetterTest, AFillEasesToTheValuesShareAndThenSwitchesOff) {
    AddNode("Image: {fillAmount: 0.2}, ImageFillSetter: {maxValue: 100, enabled: false}");
    auto& setter = Get<ImageFillSetter>("A");
    const auto settledFill = [&] {
        Play(0.25);
        EXPECT_FALSE(setter.Enabled());
        return Get<Image>("A").FillAmount();
    };

    setter.SetValue(60);
    Step();
    EXPECT_FLOAT_EQ(setter.CurrentVal(), 0.4F);
    for (const auto& [value, fill] : {std::pair(50.0F, 0.5F), {150, 1}, {-5, 0}}) {
        setter.SetValue(value);
        EXPECT_NEAR(settledFill(), fill, ImageFillSetter::kThreshold);
    }
    setter.SetMaxValue(80);
    EXPECT_NEAR(settledFill(), 1, ImageFillSetter::kThreshold);
    setter.SetValue(20);
    EXPECT_NEAR(settledFill(), 0.25, ImageFillSetter::kThreshold);
    setter.SetMaxValue(0);
    EXPECT_NEAR(settledFill(), 0, ImageFillSetter::kThreshold);
}

TEST_F(SetterTest, AShaderFillGoesToTheMaterialAndKeepsAValueSetWhileInactive) {
    WriteContent("data/Liquid.yaml", "Material: {}");
    AddNode("Image: {material: Liquid}, ImageFillSetter: {mode: CustomShader}", false);
    Get<ImageFillSetter>("A").SetValue(0.3F);
    Node("A").SetActive(true);
    Play(0.25);

    const auto& image = Get<Image>("A");
    EXPECT_NEAR(image.GetMaterial()->GetFloat(Material::PropertyToId("_Fill")), 0.3, ImageFillSetter::kThreshold);
    EXPECT_EQ(image.FillAmount(), 1);
}

TEST_F(SetterTest, ATextIsWrittenOnceLateInTheFrameWithTheLastValue) {
    AddNode("Text: {text: Authored}");
    auto& setter = Node("A").AddComponent<TextSetter>();
    Step();
    EXPECT_EQ(Label(), "");

    setter.SetText(3);
    setter.SetText("four");
    EXPECT_EQ(Label(), "");
    Step();
    EXPECT_EQ(Label(), "four");
    EXPECT_FALSE(setter.Enabled());
}

TEST_F(SetterTest, AWholeNumberDrivesAFill) {
    WriteContent("data/Gold.yaml", "IntVariable: {editorValue: 30}");
    AddNode(R"(Image: {}, ImageFillSetter: {maxValue: 120},
               IntObserver: {data: Gold, onModified: {call: ImageFillSetter.SetValue}})");
    Play(0.25);
    EXPECT_NEAR(Get<Image>("A").FillAmount(), 0.25, ImageFillSetter::kThreshold);
}

TEST_F(SetterTest, AnObservedVariableReachesItsLabelInTheFirstFrame) {
    WriteContent("data/Gold.yaml", "IntVariable: {editorValue: 1250}");
    AddNode(R"(Text: {}, TextSetter: {format: "{0:N0} gold", enabled: false},
               IntObserver: {data: Gold, onModified: {call: TextSetter.SetText}})");
    Step();
    EXPECT_EQ(Label(), "1,250 gold");
}

TEST_F(SetterTest, TwoValuesAreKeptAndWrittenAtOnce) {
    AddNode(R"(Text: {}, TextSetterMultiVar: {format: "{0}/{1}"}, TextSetterMultiVar: {})");
    const auto setters = Node("A").GetComponents<TextSetterMultiVar>();
    std::string name = "Cups";
    setters[0]->SetFirst(name);
    EXPECT_EQ(Label(), "Cups/");
    name = "Mugs";
    setters[0]->SetSecond(2.5F);
    EXPECT_EQ(Label(), "Cups/2.5");

    setters[1]->SetFirst(1);
    setters[1]->SetSecond(true);
    EXPECT_EQ(Label(), "True");
}

TEST_F(SetterTest, WhatCannotWorkIsAFaultOfTheContent) {
    const std::pair<const char*, const char*> cases[] = {
        {"TextSetter: {}", "'A' has no Text"},
        {R"(Text: {}, TextSetter: {format: "{0:Q}"})", "'Q' is no number style"},
        {R"(Text: {}, TextSetter: {format: "{1}"})", "no value for {1}"},
        {R"(Text: {}, TextSetterMultiVar: {format: "{2}"})", "no value for {2}"},
        {"Image: {}, ImageFillSetter: {mode: CustomShader}", "needs an image with a material"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(ContentErrorOf([&] { AddNode(each.first); }),
                    testing::AllOf(HasSubstr("Test.yaml:1"), HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace OrrinCommon
