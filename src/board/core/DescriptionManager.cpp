/*
 * Fills the panel in two ways. A selection fades it out, and at the end of the fade PresentContent
 * writes the new slot's content and sets the buttons at once. A pressed action or a running
 * countdown goes through Refresh, which writes the content in place and lets the buttons animate.
 * Both need UpdateContent to collect m_SlotActions before the buttons take them. From a selection
 * until its content is presented, m_IsFadingOut keeps every refresh out.
 */
#include "board/core/DescriptionManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "events/records/CatalogueEvents.h"
#include "framework/helpers/RequireFields.h"
#include "items/database/RuntimeDatabaseExtensions.h"

namespace BoardManagement::inline Core {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kRefreshSeconds = 1;
constexpr size_t kActionCapacity = 8;

}  // namespace

void DescriptionManager::Describe(TypeInfo<DescriptionManager>& type) {
    type.Field("m_CanvasGroup", &DescriptionManager::m_CanvasGroup);
    type.Field("m_Canvas", &DescriptionManager::m_Canvas);
    type.Field("m_RootRectTransform", &DescriptionManager::m_RootRectTransform);
    type.Field("m_DescriptionText", &DescriptionManager::m_DescriptionText);
    type.Field("m_IconImage", &DescriptionManager::m_IconImage);
    type.Field("m_InfoButton", &DescriptionManager::m_InfoButton);
    type.Field("m_InfoIconImage", &DescriptionManager::m_InfoIconImage);
    type.Field("m_SlotActionButtons", &DescriptionManager::m_SlotActionButtons);
    type.Operation("PresentContent", &DescriptionManager::PresentContent);
    type.Operation("OnAnySlotActionButtonPressed", &DescriptionManager::OnAnySlotActionButtonPressed);
}

void DescriptionManager::OnValidate() {
    RequireFields({{"m_CanvasGroup", m_CanvasGroup},
                   {"m_Canvas", m_Canvas},
                   {"m_RootRectTransform", m_RootRectTransform},
                   {"m_DescriptionText", m_DescriptionText},
                   {"m_IconImage", m_IconImage},
                   {"m_InfoButton", m_InfoButton},
                   {"m_InfoIconImage", m_InfoIconImage},
                   {"m_SlotActionButtons", m_SlotActionButtons}});
    // The button loops index up to kMaxActionButtons without a further check, so with fewer
    // buttons they could run past the end. More are allowed and stay disabled.
    if (m_SlotActionButtons.size() < kMaxActionButtons) {
        throw std::invalid_argument(fmt::format("m_SlotActionButtons needs at least {} buttons", kMaxActionButtons));
    }
}

void DescriptionManager::OnCreate() {
    m_SlotActions.reserve(kActionCapacity);
    GEM::AddListener(Bind<&DescriptionManager::OnSelectSlot>(this), Priority::Normal, Channel::kBoard);
    // Once, as the panel is refreshed every second while a countdown shows.
    m_InfoButton->OnClick().AddListener(Bind<&DescriptionManager::ShowInfo>(this));
    m_CanvasGroup->SetAlpha(0);
    m_CanvasGroup->SetBlocksRaycasts(false);
}

void DescriptionManager::OnSelectSlot(SelectSlotEvent& evt) {
    m_Slot = evt.slot;
    Tweens::KillAll(*m_CanvasGroup);
    // m_Slot already names the new slot while the old content is still on screen; the flag keeps a
    // countdown's refresh from writing the new content into the fading panel.
    m_IsFadingOut = true;
    // The buttons would act for the slot that is no longer selected.
    m_CanvasGroup->SetBlocksRaycasts(false);
    Tweens::Fade(*m_CanvasGroup, 0, kFadeSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete(Bind<&DescriptionManager::PresentContent>(this));
}

void DescriptionManager::PresentContent() {
    // With no slot the flag stays set, so the panel remains out, and a countdown still waiting
    // ends in Refresh without setting another.
    if (!m_Slot) {
        // A hint may still point at a button, with every other touch held off.
        for (const Ref<SlotActionButton> button : m_SlotActionButtons) button->Disable();
        return;
    }
    // Cleared before UpdateContent, which returns at once while the flag is set.
    m_IsFadingOut = false;
    m_CanvasGroup->SetBlocksRaycasts(true);
    Tweens::Fade(*m_CanvasGroup, 1, kFadeSeconds).SetEase(Ease::OutQuad);

    m_Canvas->SetEnabled(false);
    UpdateContent();
    ResetActionButtons();
    m_Canvas->SetEnabled(true);
    RebuildLayout();
}

void DescriptionManager::UpdateContent() {
    if (m_IsFadingOut || !m_Slot) return;
    // The old wait goes before a new one is set, so two never run side by side, and the chain ends
    // with the first update that finds nothing to count.
    m_ContinuousUpdateConditional.Cancel();
    m_ContinuousUpdateConditional = {};
    if (m_Slot->NeedsContinuousDescriptionUpdate()) {
        m_ContinuousUpdateConditional = Conditional::Wait(kRefreshSeconds).Do(Bind<&DescriptionManager::Refresh>(this));
    }

    m_Description.clear();
    m_Slot->GetDescriptionText(m_Description);
    m_DescriptionText->SetText(m_Description);
    const Ref<Sprite> icon = m_Slot->GetDescriptionIcon();
    m_IconImage->SetSprite(icon);
    Color tint = m_IconImage->GetColor();
    // Only the alpha changes: without a picture the image turns transparent, but keeps its colour
    // and its active node.
    tint.a = icon ? 1.0F : 0.0F;
    m_IconImage->SetColor(tint);

    const auto item = m_Slot->GetItem();
    const bool hasInfo = item && !item->IsHidden();
    m_InfoPage = hasInfo ? AssetManagement::Original(item->Template()) : nullptr;
    m_InfoIconImage->Node().SetActive(hasInfo);

    m_SlotActions.clear();
    m_Slot->GetSlotActions(m_SlotActions);
    // Too many actions are logged and the list is kept whole. It is sorted before the buttons take
    // from it, so the four lowest Order values win: of orders 5, 1, 4, 2, 3 the buttons show 1 to
    // 4, and 5 goes without.
    if (m_SlotActions.size() > kMaxActionButtons) {
        std::vector<std::string> names;
        for (const SlotAction& action : m_SlotActions) names.push_back(action.Name);
        Log::Exception(
            std::runtime_error(fmt::format("Cannot show more than {} item actions. ({}): {}", kMaxActionButtons,
                                           m_SlotActions.size(), fmt::join(names, " - "))));
    }
    for (SlotAction& action : m_SlotActions) {
        action.Action = {this, [this, own = std::move(action.Action)] {
                             own();
                             OnAnySlotActionButtonPressed();
                         }};
    }
}

void DescriptionManager::Refresh() {
    // UpdateContent has this check too, but without one here the buttons would still be handed the
    // old actions.
    if (m_IsFadingOut) return;
    m_Canvas->SetEnabled(false);
    UpdateContent();
    UpdateActionButtons();
    m_Canvas->SetEnabled(true);
    RebuildLayout();
}

void DescriptionManager::SortActions() {
    // Stable, so that actions of equal Order stay as they were collected, the board's before the
    // item's.
    std::ranges::stable_sort(m_SlotActions, {}, &SlotAction::Order);
}

void DescriptionManager::ResetActionButtons() {
    const size_t count = std::min(kMaxActionButtons, m_SlotActions.size());
    // Spare buttons are cleared first: disabling one that shows a hint calls Tutorial::HideAll,
    // which after the second loop could take down a hint that another button had just brought up.
    for (size_t i = count; i < m_SlotActionButtons.size(); ++i) m_SlotActionButtons[i]->Disable();
    SortActions();
    for (size_t i = 0; i < count; ++i) m_SlotActionButtons[i]->Enable(m_SlotActions[i]);
}

void DescriptionManager::UpdateActionButtons() {
    const size_t count = std::min(kMaxActionButtons, m_SlotActions.size());
    for (size_t i = count; i < m_SlotActionButtons.size(); ++i) m_SlotActionButtons[i]->DisableAnimated();
    SortActions();
    // Actions meet buttons by place, not by Id: if A, B, C becomes B, C, the first button changes
    // from A to B, the second from B to C, and the third shrinks away.
    for (size_t i = 0; i < count; ++i) m_SlotActionButtons[i]->EnableAnimated(m_SlotActions[i]);
}

void DescriptionManager::OnAnySlotActionButtonPressed() {
    Refresh();
}

void DescriptionManager::RebuildLayout() {
    Layout::RebuildNow(m_RootRectTransform->Node());
    for (const Ref<SlotActionButton> button : m_SlotActionButtons) Layout::RebuildNow(button->Node());
}

void DescriptionManager::ShowInfo() const {
    if (m_InfoPage) Catalogue::ShowInfoEvent::Get(m_InfoPage).SendGlobal();
}

}  // namespace BoardManagement::inline Core
