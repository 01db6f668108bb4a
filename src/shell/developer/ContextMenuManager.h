#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "events/Namespaces.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace ContextMenu {

/// One entry of the developer menu. Without an action its button does nothing, which makes it a separator.
struct ContextMenuItem {
    std::string text;
    Action action;
};

/// The developers' list of text buttons. The chosen one flashes, the menu closes, and only then the entry's action
/// runs, so that it can open the next menu.
///
///     ContextMenuManager::Instance()->Show({{"Clear", {this, [this] { Clear(); }}}, {"-"}, {"Cancel", [] {}}});
class ContextMenuManager final : public SingletonBehaviourOf<ContextMenuManager> {
public:
    static void Describe(TypeInfo<ContextMenuManager>& type);

    /// Calls off a choice that is still flashing, since its button goes.
    void Show(const std::vector<ContextMenuItem>& items);
    void Close();
    bool IsVisible() const { return m_Canvas && m_Canvas->Enabled(); }

private:
    void OnValidate() override;
    void OnCreate() override;

    void AddButton(const ContextMenuItem& item);
    void Choose(Image& image, const Action& action);

    /// Has an image, and on or below it a label and a button.
    Ref<SceneNode> m_ButtonBlueprint;
    Ref<SceneNode> m_Container;
    /// Missing on the instance that is made for a scene without a menu, which can only be closed.
    Ref<Canvas> m_Canvas;
    /// Optional. Each menu opens at its top.
    Ref<ScrollView> m_ScrollView;

    /// No entry takes a click while it runs.
    Tween m_Flash;
};

}  // namespace ContextMenu
