/*
 * Fills a pool of icons for each kind when the scene starts, and lends them to flights that hand
 * them back when they end. A call takes an icon from its pool, builds a tween sequence for it, and
 * ties both the icon's return and the caller's callback to the end of that sequence. The calls are
 * static and reach the pools through `Runtime`, so they need no animator at hand. Until `OnStart`
 * has filled the pools there is nothing to take, and a call goes straight to its callback.
 */
#include "shell/flights/ItemAnimator.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "engine/scene/Instantiate.h"
#include "events/records/InterfaceEvents.h"
#include "framework/helpers/RequireFields.h"
#include "items/database/RuntimeDatabase.h"

namespace Shop {
namespace {

/// The pool of this type holds the icons that are given a sprite for each flight.
constexpr ResourceType kItems = ResourceType::None;
// Each type listed here gets its own pool. A type that is left out has no icons, so its flights
// would be skipped and only their callbacks run.
constexpr std::array kPoolTypes{kItems, ResourceType::Gold, ResourceType::Energy, ResourceType::Experience,
                                ResourceType::Diamond};
// Counted per type. It lets three bursts of five icons of one resource be in the air at once; a
// fourth would find the pool empty.
constexpr int kPoolSize = 15;

constexpr float kFlightTime = 0.7F;
constexpr float kResourceScale = 1.0F / 3;

constexpr int kBurstCount = 5;
/// The screen's size over these is where a burst begins.
constexpr Vec2 kBurstOriginDivisors{2, 1.7F};
constexpr float kSpreadRadius = 50;
constexpr float kSpreadTime = 0.6F;
constexpr float kSpreadScale = 0.5F;
constexpr float kSpreadScaleTime = 0.5F;
// Multiplied by the index of the icon in its burst, so that the icons leave one after another.
constexpr float kStreamGap = 0.1F;
constexpr float kStreamTime = 0.5F;
constexpr float kStreamScale = 1 / 3.5F;
constexpr float kStreamScaleTime = 0.2F;

/// The icons that are at rest, which is disabled and at full scale.
class IconPools {
public:
    /// Shows one at `position`. There may be none left.
    static Ref<Image> Take(ResourceType type, const Vec3& position) {
        std::vector<Ref<Image>>& pool = Of(type);
        // Entries can have become null since they were returned. They have to go first, because
        // the last entry is dereferenced below.
        std::erase(pool, nullptr);
        if (pool.empty()) return nullptr;

        const Ref<Image> icon = pool.back();
        pool.pop_back();
        icon->GetTransform().SetPosition(position);
        icon->SetEnabled(true);
        return icon;
    }

    static void Return(ResourceType type, Image& icon) {
        icon.SetEnabled(false);
        // Flights end at a scale of zero or of `kStreamScale`. Without the reset the next one
        // would start at that size.
        icon.GetTransform().SetLocalScale(Vec3(1));
        Of(type).emplace_back(icon);
    }

private:
    // A type that has no pool yet gets an empty one here, which `Take` treats like one that has
    // run out.
    static std::vector<Ref<Image>>& Of(ResourceType type) { return Runtime::Get<IconPools>().m_ByType[type]; }

    std::map<ResourceType, std::vector<Ref<Image>>> m_ByType;
};

// Icons of the item pool have no sprite of a fixed resource, so a request for `None` is refused
// instead of showing whatever one of them carried last.
Ref<Image> TakeResourceIcon(ResourceType type, const Vec3& position) {
    return type == kItems ? nullptr : IconPools::Take(type, position);
}

// Asks by event: a listener such as `ResourceBarManager` writes the transform into it, and it is
// read back once the sending is over. It stays null if nobody fills it in.
Ref<Transform> CounterOf(ResourceType type) {
    return type == kItems ? nullptr : UI::GetResourceUITransform::Get(type).SendGlobal()->transform;
}

/// An empty flight. Purchases are finished by `onComplete`, so it runs however the flight ends.
Sequence NewFlight(ResourceType type, Ref<Image> icon, Action onComplete) {
    // The icon may be gone by the time the flight ends, in which case only the callback is left to
    // run.
    const auto land = [type, icon, onComplete = std::move(onComplete)] {
        if (icon) IconPools::Return(type, *icon);
        onComplete();
    };
    // Hung on the kill and not on the completion, so that a flight that is cut short gives its
    // icon back too.
    return Tweens::NewSequence().OnKill({Owner::None(), land});
}

void FlyStraight(ResourceType type, Image& icon, const Vec3& to, Action onComplete) {
    NewFlight(type, icon, std::move(onComplete))
        .Append(Tweens::Move(icon.GetTransform(), to, kFlightTime).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(icon.GetTransform(), 0, kFlightTime));
}

// The icons spread over a circle, 72 degrees apart: index 0 goes 50 pixels to the right, index 1
// about 15 right and 48 up. Each then waits its index times 0.1 seconds before it streams to the
// goal. Index 0 lands after 0.6 + 0.5 = 1.1 seconds and index 4 after 0.6 + 0.4 + 0.5 = 1.5, so
// the last index is also the last to land.
void FlyInBurst(ResourceType type, Image& icon, int index, const Vec3& to, Action onComplete) {
    Transform& transform = icon.GetTransform();
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / kBurstCount;
    const Vec3 spread = transform.Position() + kSpreadRadius * Vec3(std::cos(angle), std::sin(angle), 0);
    NewFlight(type, icon, std::move(onComplete))
        .Append(Tweens::Move(transform, spread, kSpreadTime).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(transform, kSpreadScale, kSpreadScaleTime))
        .AppendInterval(static_cast<float>(index) * kStreamGap)
        .Append(Tweens::Move(transform, to, kStreamTime).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(transform, kStreamScale, kStreamScaleTime));
}

}  // namespace

void ItemAnimator::Describe(TypeInfo<ItemAnimator>& type) {
    type.Field("m_Image", &ItemAnimator::m_Image);
    type.Field("canvas", &ItemAnimator::m_Canvas);
}

void ItemAnimator::OnValidate() {
    RequireFields({{"m_Image", m_Image}, {"canvas", m_Canvas}});
}

void ItemAnimator::OnStart() {
    for (const ResourceType type : kPoolTypes) {
        for (int i = 0; i < kPoolSize; ++i) {
            Image& icon = Instantiate(*m_Image, m_Canvas->Node());
            // Resource icons keep this sprite for good, while those for items get theirs in
            // `MoveItemFromTo`.
            if (type != kItems) icon.SetSprite(AssetManagement::RuntimeDatabase::Instance()->GetResourceIcon(type));
            // Also the way into the pool for a new icon: it is switched off and set to full scale
            // like one that has landed.
            IconPools::Return(type, icon);
        }
    }
}

void ItemAnimator::MoveItemFromTo(Ref<Sprite> sprite, const Vec3& from, const Vec3& to, Action onComplete) {
    // An image without a sprite would fly as a white square.
    if (const Ref<Image> icon = sprite ? IconPools::Take(kItems, from) : nullptr) {
        // The icon may still show the item of its previous flight.
        icon->SetSprite(sprite);
        FlyStraight(kItems, *icon, to, std::move(onComplete));
    } else {
        onComplete();
    }
}

void ItemAnimator::MoveItemFromTo(ResourceType type, const Vec3& from, const Vec3& to, Action onComplete) {
    if (const Ref<Image> icon = TakeResourceIcon(type, from)) {
        // Icons leave the pool at full scale, so this has to come after the taking and before the
        // flight, which shrinks from here to zero.
        icon->GetTransform().SetLocalScale(Vec3(kResourceScale));
        FlyStraight(type, *icon, to, std::move(onComplete));
    } else {
        onComplete();
    }
}

void ItemAnimator::MoveResourceFromToBar(ResourceType type, const Vec3& from, Action onComplete) {
    if (const Ref<Transform> counter = CounterOf(type)) {
        // The position is read once. A counter that moves during the flight is not followed.
        MoveItemFromTo(type, from, counter->Position(), std::move(onComplete));
    } else {
        onComplete();
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it ends a chain that hands the callback on by value.
void ItemAnimator::AnimateTypeSpiral(ResourceType type, const Vec3& from, const Vec3& to, Action onComplete) {
    for (int i = 0; i < kBurstCount; ++i) {
        const Ref<Image> icon = TakeResourceIcon(type, from);
        if (!icon) {
            onComplete();
            return;
        }
        // Only the last icon carries the callback, so it cannot run twice. With three icons free,
        // indices 0 to 2 fly with empty callbacks, and index 3 finds none and runs the real one
        // above.
        FlyInBurst(type, *icon, i, to, i == kBurstCount - 1 ? onComplete : Action());
    }
}

void ItemAnimator::AnimateTypeSpiral(ResourceType type, Action onComplete) {
    if (const Ref<Transform> counter = CounterOf(type)) {
        // On a screen of 1080 by 1920 the burst begins at about (540, 1129).
        AnimateTypeSpiral(type, {Screen::Size() / kBurstOriginDivisors, 0}, counter->Position(), std::move(onComplete));
    } else {
        onComplete();
    }
}

}  // namespace Shop
