/*
 * Turns a request such as a move, a fade or a typed text into a path with a setter and, where the
 * start value is not given, a getter, and hands them to the run's `TweenRunner`. Nothing moves
 * during the call itself: the getter is read when the tween begins, and the setter is called as it
 * steps. Tweens made here for an engine object are also filed under it with `SetTarget`, which is
 * how `KillAll` finds them.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>

#include "engine/animation/TweenRunner.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

/// Moves a property of an engine object.
template <auto Get, auto Set, class Target, class Path>
Tween Animate(Target& target, const Path& path, float duration) {
    const auto get = [&target] { return (target.*Get)(); };
    const auto set = [&target](typename Path::Value value) { (target.*Set)(value); };
    // The `&target` beside each closure names its owner. `TweenState::Step` asks whether the
    // motion is orphaned before it reads or sets a value, and that is what lets the closures hold
    // a bare reference.
    return Tweens::Along(path, duration, {&target, get}, {&target, set}).SetTarget(target);
}

template <auto Get, auto Set, class Target, class T>
Tween AnimateTo(Target& target, const T& end, float duration) {
    return Animate<Get, Set>(target, LinePath<T>{end}, duration);
}

template <class Target>
Tween FadeColor(Target& target, float alpha, float duration) {
    const auto get = [&target] { return target.GetColor().a; };
    const auto set = [&target](float value) {
        // Read anew at each step, because a colour kept from the beginning would put its old red,
        // green and blue back over what others have set meanwhile.
        Color color = target.GetColor();
        color.a = value;
        target.SetColor(color);
    };
    return Tweens::To(alpha, duration, {&target, get}, {&target, set}).SetTarget(target);
}

template <auto Get, auto Set, class T>
Tween AnimateMaterial(Material& target, PropertyId property, const T& end, float duration) {
    // The property is captured by value, since the parameter is gone by the time the tween steps.
    const auto get = [&target, property] { return (target.*Get)(property); };
    const auto set = [&target, property](T value) { (target.*Set)(property, value); };
    // Filed under the material as a whole, so `KillAll` with it ends the tweens of all its
    // properties.
    return Tweens::To(end, duration, {&target, get}, {&target, set}).SetTarget(target);
}

int ShareOf(int count, float progress) {
    // An ease such as `OutBack` carries progress past 1, which would otherwise ask for more
    // characters than there are. Of 10 characters, 0.26 gives 2.6 and so 3, while 1.1 still gives
    // 10.
    return RoundToInt(static_cast<float>(count) * Clamp01(progress));
}

int SwingCount(int vibrato, float duration) {
    constexpr int kMostSwings = 100'000;
    // At 10 swings per second, 0.5 s make 5 swings. In 0.05 s there is time for only half a swing,
    // which is raised to 1, and the 200,000 of 20,000 s are cut to 100,000.
    return std::clamp(ToInt(static_cast<float>(vibrato) * duration), 1, kMostSwings);
}

SwingPath PathOf(const Shake& shake, float duration) {
    // Leaves room for each swing to have a seed of its own.
    constexpr int kSwingBits = 32;
    // Each call draws a new serial, so even two equal shakes get different seeds. Neighbouring
    // serials lie 2^32 apart after the shift, far more than the most swings that `SwingCount`
    // allows.
    return {.strength = shake.strength,
            .swingCount = SwingCount(shake.vibrato, duration),
            .randomness = shake.randomness,
            .fadesOut = shake.fadeOut,
            .seed = Runtime::Get<TweenRunner>().NextSerial() << kSwingBits};
}

}  // namespace

Tween Tweens::Start(Motion motion, float duration) {
    return Tween(Runtime::Get<TweenRunner>().Start(std::move(motion), duration));
}

Tween Tweens::ShakeValue(const Shake& shake, float duration, Getter<Vec3> get, Setter<Vec3> set) {
    // The default ease, `OutQuad`, is at 0.75 after half the time, so three quarters of the swings
    // would crowd into the first half. Linear spaces them evenly.
    return Along(PathOf(shake, duration), duration, std::move(get), std::move(set)).SetEase(Ease::Linear);
}

Sequence Tweens::NewSequence() {
    // The length starts at 0 and grows with what is added: after a part of 0.5 s and an interval
    // of 0.2 s, the next appended part starts at 0.7 s. A sequence left empty is over at its first
    // step.
    return Sequence(Runtime::Get<TweenRunner>().Start({}, 0));
}

void Tweens::KillAll(TweenKey key) {
    // `Find` may give null, and without a runner there is nothing to stop.
    if (auto* runner = Runtime::Find<TweenRunner>()) runner->KillAll(key);
}

Tween Tweens::Move(Transform& target, const Vec3& position, float duration) {
    return AnimateTo<&Transform::Position, &Transform::SetPosition>(target, position, duration);
}

Tween Tweens::MoveLocal(Transform& target, const Vec3& position, float duration) {
    return AnimateTo<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, position, duration);
}

Tween Tweens::MoveAnchored(Transform& target, Vec2 position, float duration) {
    return AnimateTo<&Transform::AnchoredPosition, &Transform::SetAnchoredPosition>(target, position, duration);
}

Tween Tweens::Resize(Transform& target, Vec2 sizeDelta, float duration) {
    return AnimateTo<&Transform::SizeDelta, &Transform::SetSizeDelta>(target, sizeDelta, duration);
}

Tween Tweens::Scale(Transform& target, const Vec3& scale, float duration) {
    return AnimateTo<&Transform::LocalScale, &Transform::SetLocalScale>(target, scale, duration);
}

Tween Tweens::Rotate(Transform& target, const Vec3& degrees, float duration) {
    // A straight line between the numbers would turn from 350 to 10 degrees by going back through
    // 340 of them, where `TurnPath` goes on by 20.
    return Animate<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(target, TurnPath{degrees}, duration);
}

Tween Tweens::PunchScale(Transform& target, const Punch& punch, float duration) {
    // The swings are around the scale that is read when the tween begins, not the one at the time
    // of this call.
    const SwingPath path{.strength = punch.strength,
                         .swingCount = SwingCount(punch.vibrato, duration),
                         .backswing = Clamp01(punch.elasticity)};
    return Animate<&Transform::LocalScale, &Transform::SetLocalScale>(target, path, duration).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Transform& target, const Shake& degrees, float duration) {
    const SwingPath path = PathOf(degrees, duration);
    return Animate<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(target, path, duration)
        .SetEase(Ease::Linear);
}

Tween Tweens::Tint(Graphic& target, const Color& color, float duration) {
    // This moves alpha along with the other channels. If a fade runs on the same target, the one
    // started later steps later, and its alpha stands.
    return AnimateTo<&Graphic::GetColor, &Graphic::SetColor>(target, color, duration);
}

Tween Tweens::Tint(SpriteRenderer& target, const Color& color, float duration) {
    return AnimateTo<&SpriteRenderer::GetColor, &SpriteRenderer::SetColor>(target, color, duration);
}

Tween Tweens::Fade(Graphic& target, float alpha, float duration) {
    return FadeColor(target, alpha, duration);
}

Tween Tweens::Fade(SpriteRenderer& target, float alpha, float duration) {
    return FadeColor(target, alpha, duration);
}

Tween Tweens::Fade(CanvasGroup& target, float alpha, float duration) {
    return AnimateTo<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(target, alpha, duration);
}

Tween Tweens::Fill(Image& target, float amount, float duration) {
    return AnimateTo<&Image::FillAmount, &Image::SetFillAmount>(target, amount, duration);
}

Tween Tweens::Slide(Slider& target, float value, float duration) {
    return AnimateTo<&Slider::Value, &Slider::SetValue>(target, value, duration);
}

Tween Tweens::MaterialFloat(Material& target, PropertyId property, float value, float duration) {
    return AnimateMaterial<&Material::GetFloat, &Material::SetFloat>(target, property, value, duration);
}

Tween Tweens::MaterialVector(Material& target, PropertyId property, const Vec4& value, float duration) {
    return AnimateMaterial<&Material::GetVector, &Material::SetVector>(target, property, value, duration);
}

Tween Tweens::TypeText(Text& target, std::string text, float duration) {
    // The closure owns the text, so the caller's string need not outlive the call. Progress is the
    // eased value: with the default `OutQuad`, 15 of 20 characters are there after half the time.
    auto type = [&target, text = std::move(text)](float progress) {
        target.SetText(FirstCharacters(text, ShareOf(CountCharacters(text), progress)));
    };
    return Between(0.0F, 1.0F, duration, {&target, std::move(type)}).SetTarget(target);
}

Tween Tweens::RevealText(Text& target, std::string text, float duration) {
    auto reveal = [&target, text = std::move(text)](float progress) {
        // This must come before the count below, which is asked of the label and not of the
        // string.
        target.SetText(text);
        // The end lifts the limit instead of setting it to the count, or a longer text given to
        // the label later would be cut off there.
        target.SetMaxVisibleCharacters(progress < 1 ? ShareOf(target.CharacterCount(), progress)
                                                    : Text::kAllCharacters);
    };
    return Between(0.0F, 1.0F, duration, {&target, std::move(reveal)}).SetTarget(target);
}

}  // namespace Engine
