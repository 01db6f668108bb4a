/*
 * Translates the authored description of a rectangle into calls on a `Transform`. `ReadPlacement`
 * first rejects unknown keys and then applies the known ones in a fixed order, whatever their
 * order in the file. Anchors come first because margins depend on them, and a preset comes before
 * the single anchor and pivot values so that those can refine it.
 */
#include "engine/content/Placement.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/content/Codec.h"

namespace Engine {
namespace {

/// A usual pair of anchors. The pivot that goes with it lies halfway between them.
struct AnchorPreset {
    std::string_view name;
    // Anchors are fractions of the parent, with x growing to the right and y growing upwards, so
    // {0, 1} is the top left. Equal values of `min` and `max` pin an axis to one place, and
    // different ones stretch it.
    Vec2 min;
    Vec2 max;
};

constexpr std::array<AnchorPreset, 16> kPresets{{
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5F, 1}, {0.5F, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5F}, {0, 0.5F}},
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5F, 0}, {0.5F, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-width", {0, 0.5F}, {1, 0.5F}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-height", {0.5F, 0}, {0.5F, 1}},
    {"fill-right", {1, 0}, {1, 1}},
}};

void ApplyPreset(const ContentValue& value, Transform& transform) {
    const auto* const preset = std::ranges::find(kPresets, value.Text("an anchor's name"), &AnchorPreset::name);
    if (preset == kPresets.end()) {
        // The message lists the names from the table itself, so a new preset shows up in it
        // without further work.
        std::array<std::string_view, kPresets.size()> names;
        std::ranges::transform(kPresets, names.begin(), &AnchorPreset::name);
        value.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    transform.SetAnchors(preset->min, preset->max);
    // For "fill-top", with {0, 1} and {1, 1}, this gives the pivot {0.5, 1}: the middle of the top
    // edge.
    transform.SetPivot((preset->min + preset->max) / 2.0F);
}

/// Sets the distances to the anchors on each axis along which the rectangle stretches.
void ApplyMargin(const ContentValue& value, Transform& transform) {
    // Answered separately for x and y from the anchors as they are now, so the anchors must be set
    // before the margin is read.
    const glm::bvec2 stretches = glm::notEqual(transform.AnchorMin(), transform.AnchorMax());
    if (!glm::any(stretches)) value.Fail("only a rectangle that stretches between its anchors has margins");
    const auto margin = value.As<Insets>();
    // `mix` with a boolean vector picks the new value where the axis stretches and the current one
    // elsewhere. Under "fill-top" a left margin of 10 and a right one of 20 set the x offsets to
    // 10 and -20, while the y offsets stay and the top and bottom margins have no effect. Right
    // and top are negated because a positive offset points outwards there.
    transform.SetOffsets(glm::mix(transform.OffsetMin(), Vec2(margin.left, margin.bottom), stretches),
                         glm::mix(transform.OffsetMax(), -Vec2(margin.right, margin.top), stretches));
}

}  // namespace

void ReadPlacement(const ContentValue& rect, Transform& transform) {
    rect.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "margin", "rotation", "scale"});

    if (const auto anchor = rect.Find("anchor")) ApplyPreset(*anchor, transform);
    if (const auto min = rect.Find("anchorMin")) transform.SetAnchorMin(min->As<Vec2>());
    if (const auto max = rect.Find("anchorMax")) transform.SetAnchorMax(max->As<Vec2>());
    if (const auto pivot = rect.Find("pivot")) transform.SetPivot(pivot->As<Vec2>());
    if (const auto value = rect.Find("position")) {
        // Starts from the current position, so a component that the reader does not write is
        // passed on unchanged.
        Vec3 position = transform.LocalPosition();
        value->ReadInto(position);
        if (value->IsList()) transform.SetLocalPosition(position);
        transform.SetAnchoredPosition(position);
    }
    if (const auto size = rect.Find("size")) transform.SetSizeDelta(size->As<Vec2>());
    // Comes after position and size because it reads back the current offsets to keep them on an
    // axis that does not stretch.
    if (const auto margin = rect.Find("margin")) ApplyMargin(*margin, transform);
    if (const auto angles = rect.Find("rotation")) {
        // A single number turns the rectangle in its plane: 90 becomes (0, 0, 90). Anything else
        // is read as three angles.
        transform.SetLocalEulerAngles(angles->IsScalar() ? Vec3(0, 0, angles->As<float>()) : angles->As<Vec3>());
    }
    if (const auto value = rect.Find("scale")) {
        // Starts from 1 and not from the current scale, so a component that the reader does not
        // write ends up as 1.
        Vec3 scale(1);
        value->ReadInto(scale);
        transform.SetLocalScale(scale);
    }
}

}  // namespace Engine
