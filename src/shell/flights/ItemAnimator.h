#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/accessors/ResourceType.h"

namespace Shop {

/// Flies icons across the screen to show where something went. They come from pools that never grow.
///
/// Positions are pixels of the screen. `onComplete` runs exactly once: when the flight is over, or in the call itself
/// when nothing can fly, be it for lack of a free icon, of a resource or of a counter.
class ItemAnimator final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ItemAnimator>& type);

    static void MoveItemFromTo(Ref<Sprite> sprite, const Vec3& from, const Vec3& to, Action onComplete = {});
    static void MoveItemFromTo(ResourceType type, const Vec3& from, const Vec3& to, Action onComplete = {});
    static void MoveResourceFromToBar(ResourceType type, const Vec3& from, Action onComplete = {});

    /// Five icons burst out and then stream to their goal. If the pool runs out on the way, those that it had still
    /// fly, but `onComplete` does not wait for them.
    static void AnimateTypeSpiral(ResourceType type, const Vec3& from, const Vec3& to, Action onComplete = {});
    /// From just above the middle of the screen to the resource's counter.
    static void AnimateTypeSpiral(ResourceType type, Action onComplete = {});

    void OnValidate() override;

private:
    void OnStart() override;

    /// What every icon is a copy of. Its size is that of an item; a single resource flies at a third of it.
    Ref<Image> m_Image;
    Ref<Canvas> m_Canvas;
};

}  // namespace Shop
