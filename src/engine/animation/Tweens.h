#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/animation/Motion.h"
#include "engine/animation/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Slider;
class SpriteRenderer;
class Text;
class Transform;
enum class PropertyId : int;

/// A blow that swings a value out from where it stands and back, ever less far.
struct Punch {
    Vec3 strength;
    /// Swings per second. There is always one.
    int vibrato = 10;
    /// How far it swings to the other side, from 0 for not at all to 1 for just as far.
    float elasticity = 1;
};

/// A trembling of a value around where it stands.
struct Shake {
    Vec3 strength;
    /// Swings per second. There is always one.
    int vibrato = 10;
    /// In degrees. With 0 all swings are regular; with 90 any may come to nothing; with 180 it may go the wrong way.
    float randomness = 90;
    bool fadeOut = true;
};

/// Starts tweens, which run on game time between the normal and the late phase. One that a tween's callback starts
/// takes its first step in the next frame.
///
///     Tweens::Scale(panel, Vec3(1), 0.4F).SetEase(Ease::OutBack).OnComplete({this, [this] { OnOpened(); }});
///
/// The value to start from is read when the tween really begins: after its delay, or at its place in a sequence.
/// A tween stops, without `OnComplete`, once the owner of its setter is gone. Those that animate an engine object are
/// filed under that object; the others under nothing, until `SetTarget`.
class Tweens {
public:
    /// These are kept out of deduction, so that they can be written in braces.
    template <class T>
    using Getter = std::type_identity_t<Callback<T()>>;
    template <class T>
    using Setter = std::type_identity_t<Callback<void(T)>>;

    /// The general form, for any path that `Motion` lists.
    template <class Path, class T = typename Path::Value>
    static Tween Along(const Path& path, float duration, Getter<T> get, Setter<T> set) {
        return Start(MotionAlong<Path>{std::move(get), std::move(set), path}, duration);
    }
    /// For floats, vectors and colours.
    template <class T>
    static Tween To(const T& end, float duration, Getter<T> get, Setter<T> set) {
        return Along(LinePath<T>{end}, duration, std::move(get), std::move(set));
    }
    template <class T>
    static Tween Between(const T& start, const T& end, float duration, Setter<T> set) {
        return Start(MotionAlong<LinePath<T>>{{}, std::move(set), {end}, start}, duration);
    }
    /// Shakes draw nothing from the game's random source.
    static Tween ShakeValue(const Shake& shake, float duration, Getter<Vec3> get, Setter<Vec3> set);

    /// An empty sequence, to be filled before the next step.
    static Sequence NewSequence();

    /// Stops all that is filed under this key, oldest first.
    static void KillAll(TweenKey key);

    static Tween Move(Transform& target, const Vec3& position, float duration);
    static Tween MoveLocal(Transform& target, const Vec3& position, float duration);
    static Tween MoveAnchored(Transform& target, Vec2 position, float duration);
    static Tween Resize(Transform& target, Vec2 sizeDelta, float duration);
    static Tween Scale(Transform& target, const Vec3& scale, float duration);
    static Tween Scale(Transform& target, float scale, float duration) { return Scale(target, Vec3(scale), duration); }
    /// To these local angles the shorter way round, so that 540 degrees are half a turn.
    static Tween Rotate(Transform& target, const Vec3& degrees, float duration);
    static Tween PunchScale(Transform& target, const Punch& punch, float duration);
    static Tween ShakeRotation(Transform& target, const Shake& degrees, float duration);

    static Tween Tint(Graphic& target, const Color& color, float duration);
    static Tween Tint(SpriteRenderer& target, const Color& color, float duration);
    /// These leave the other channels to whoever else sets them.
    static Tween Fade(Graphic& target, float alpha, float duration);
    static Tween Fade(SpriteRenderer& target, float alpha, float duration);
    static Tween Fade(CanvasGroup& target, float alpha, float duration);

    static Tween Fill(Image& target, float amount, float duration);
    static Tween Slide(Slider& target, float value, float duration);
    static Tween MaterialFloat(Material& target, PropertyId property, float value, float duration);
    static Tween MaterialVector(Material& target, PropertyId property, const Vec4& value, float duration);

    /// Sets ever longer beginnings of `text`. The letters of tags are typed like any others.
    static Tween TypeText(Text& target, std::string text, float duration);
    /// Uncovers the characters of `text` in their final places, with its tags in force. Stopping it half-way leaves
    /// the label's `MaxVisibleCharacters` where it is.
    static Tween RevealText(Text& target, std::string text, float duration);

private:
    static Tween Start(Motion motion, float duration);
};

}  // namespace Engine
