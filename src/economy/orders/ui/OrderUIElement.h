#pragma once

#include <memory>
#include <vector>

#include "economy/orders/Order.h"
#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orders {

/// The card of one customer's order in the strip above the board: the pictures of what is wanted, each a tap away from
/// its info, the gold and the item that delivery pays, and the customer. Once the order can be delivered its button
/// fades in over the customer and keeps wobbling for attention.
///
/// A card serves orders of one length only; its item frames beyond that length stay as the blueprint has them.
class OrderUIElement final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<OrderUIElement>& type);

    /// None while it is idle.
    const std::shared_ptr<Order>& GetOrder() const { return m_Order; }
    Ref<Button> GetFinishButton() const { return m_Button; }
    bool IsCompleted() const { return m_IsCompleted; }
    void SetCharImage(Ref<Sprite> sprite);
    /// Where the order's icon `i` stands: the delivered item flies there.
    Transform& GetItemIconTransform(int i) const;

    void UpdateContent(std::shared_ptr<Order> order);
    /// Fades the button in or out, unless it shows that state already.
    void SetCompleted(bool isCompleted);
    /// Delivers the order, which must be ready.
    void TryFinishOrder();
    /// Marks each line that the board satisfies now.
    void SetCompletedBackgrounds();
    /// Back to an idle card that shows no order.
    void OnRecycled();
    /// Fades the customer out, then clears the marks of every line and runs `onComplete`.
    void OnGetDestroyed(Action onComplete);

    void OnValidate() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowInfo(const Ref<ItemTemplate>& itemTemplate) const;
    void KillCompletionTweens() const;
    void SetIndicators(bool completed, bool allCompleted) const;

    std::vector<Ref<Image>> m_IconImages;
    std::vector<Ref<Button>> m_IconButtons;
    std::vector<Ref<Image>> m_CompletedIndicators;
    std::vector<Ref<Image>> m_AllCompletedIndicators;
    /// The frames of the lines, in order.
    std::vector<Ref<SceneNode>> m_Orders;
    Ref<Text> m_GoldRewardText;
    Ref<Image> m_ItemRewardImage;
    Ref<Image> m_CharImage;
    Ref<Button> m_Button;
    /// Laid over the card's panel, it fades in with the deliver button, so that a ready card reads as ready at a
    /// glance. A card can do without it.
    Ref<Image> m_ReadyPanel;

    /// The picture on the button's own node, which fades with the completed state.
    Ref<Image> m_ButtonGraphic;
    std::shared_ptr<Order> m_Order;
    bool m_IsCompleted = false;
    Sequence m_ShakeSequence;
};

}  // namespace Orders
