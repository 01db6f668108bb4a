/*
 * Rebuilds a list of buttons from the entries it is given and shows it on a canvas. A click on an
 * entry with an action starts a tint on that button's image, and when the tint completes, the
 * canvas is hidden and the action runs. One tween handle ties these steps together: while it is
 * active, further clicks are dropped, and showing another list kills it first.
 */
#include "shell/developer/ContextMenuManager.h"

#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/helpers/RequireFields.h"
#include "framework/helpers/SceneNodeExtensions.h"

namespace ContextMenu {
namespace {

constexpr Color kFlashColor{0, 0.8F, 0, 0.8F};
constexpr float kFlashSecondsEachWay = 0.125F;

}  // namespace

void ContextMenuManager::Describe(TypeInfo<ContextMenuManager>& type) {
    type.Field("buttonBlueprint", &ContextMenuManager::m_ButtonBlueprint);
    type.Field("container", &ContextMenuManager::m_Container);
    type.Field("canvas", &ContextMenuManager::m_Canvas);
    type.Field("scrollView", &ContextMenuManager::m_ScrollView);
    type.Operation("Close", &ContextMenuManager::Close);
}

void ContextMenuManager::Show(const std::vector<ContextMenuItem>& items) {
    // Left running, the flash would on completion close the new list and run an entry of the old
    // one.
    m_Flash.Kill();
    SceneNodeExtensions::ForEachChild(*m_Container, [](SceneNode& button, int /*index*/) {
        // Until the frame ends it would still take up room in the list.
        button.SetActive(false);
        Destroy(button);
    });
    for (const ContextMenuItem& item : items) AddButton(item);
    m_Canvas->SetEnabled(true);

    if (!m_ScrollView) return;
    // The scroll position is a fraction of the content's height, so the new buttons have to be
    // laid out before it is set. 1 is the top.
    Layout::RebuildNow(*m_Container);
    m_ScrollView->SetVerticalNormalizedPosition(1);
}

void ContextMenuManager::Close() {
    if (m_Canvas) m_Canvas->SetEnabled(false);
}

void ContextMenuManager::OnValidate() {
    RequireFields({{"buttonBlueprint", m_ButtonBlueprint}, {"container", m_Container}, {"canvas", m_Canvas}});
    if (!m_ButtonBlueprint->GetComponent<Image>() ||
        !m_ButtonBlueprint->GetComponentInChildren<Text>(Inactive::Include) ||
        !m_ButtonBlueprint->GetComponentInChildren<Button>(Inactive::Include)) {
        throw std::invalid_argument("its buttonBlueprint needs an Image, and on or below it a Text and a Button");
    }
}

void ContextMenuManager::OnCreate() {
    SetupInstance(false);
}

void ContextMenuManager::AddButton(const ContextMenuItem& item) {
    SceneNode& button = Instantiate(*m_ButtonBlueprint, m_Container);
    // Scenarios find an entry by its text.
    button.SetName(item.text);
    button.GetComponentInChildren<Text>()->SetText(item.text);
    if (!item.action.IsSet()) return;

    // The action is captured by value, because the entry belongs to the caller's list, which may
    // be gone by the time of the click.
    const auto choose = [this, image = button.GetComponent<Image>(), action = item.action] { Choose(*image, action); };
    button.GetComponentInChildren<Button>()->OnClick().AddListener(Action(this, choose));
}

void ContextMenuManager::Choose(Image& image, const Action& action) {
    if (m_Flash.IsActive()) return;
    const auto carryOut = [this, action] {
        Close();
        action();
    };
    // Two yoyo loops go to the flash colour and back, so the action runs 2 * 0.125 = 0.25 seconds
    // after the click.
    m_Flash =
        Tweens::Tint(image, kFlashColor, kFlashSecondsEachWay).SetLoops(2, LoopType::Yoyo).OnComplete({this, carryOut});
}

}  // namespace ContextMenu
