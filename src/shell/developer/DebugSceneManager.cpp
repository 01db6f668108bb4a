/*
 * Checks on each update whether a context menu is visible and, once none has been for more than a
 * quarter of a second, shows a main menu built from the authored names and events. That gap gives
 * a chosen entry time to raise its event, and a listener time to show the next menu, before the
 * main one comes back.
 */
#include "shell/developer/DebugSceneManager.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "framework/helpers/RequireFields.h"
#include "shell/developer/ContextMenuManager.h"

namespace Sandbox {
namespace {

using ContextMenu::ContextMenuItem;
using ContextMenu::ContextMenuManager;

constexpr double kSecondsWithoutMenu = 0.25;

Action Raising(Ref<GameEvent> event) {
    return {event, [event] { event->Invoke(); }};
}

}  // namespace

void DebugSceneManager::Describe(TypeInfo<DebugSceneManager>& type) {
    type.Field("DisableSandboxModeEvent", &DebugSceneManager::m_DisableSandboxModeEvent);
    type.Field("ActionPopulatorEvents", &DebugSceneManager::m_ActionPopulatorEvents);
    type.Field("Names", &DebugSceneManager::m_Names);
}

void DebugSceneManager::OnValidate() {
    RequireFields(
        {{"DisableSandboxModeEvent", m_DisableSandboxModeEvent}, {"ActionPopulatorEvents", m_ActionPopulatorEvents}});
    // The menu pairs names and events by index, so both lists must have the same length.
    if (m_Names.size() != m_ActionPopulatorEvents.size()) {
        throw std::invalid_argument("it needs one of ActionPopulatorEvents for each of Names");
    }
}

void DebugSceneManager::OnUpdate() {
    if (ContextMenuManager::Instance()->IsVisible()) {
        // Renewed on each update that finds a menu visible, so the wait counts from when one was
        // last seen, not from when it opened.
        m_LastContextMenuOpenTime = Time::Now();
    } else if (Time::Now() - m_LastContextMenuOpenTime > kSecondsWithoutMenu) {
        ShowMainMenu();
    }
}

void DebugSceneManager::ShowMainMenu() const {
    std::vector<ContextMenuItem> items;
    for (size_t i = 0; i < m_Names.size(); ++i) items.push_back({m_Names[i], Raising(m_ActionPopulatorEvents.at(i))});
    items.push_back({"-"});
    items.push_back({"Disable Sandbox Mode", Raising(m_DisableSandboxModeEvent)});
    ContextMenuManager::Instance()->Show(items);
}

}  // namespace Sandbox
