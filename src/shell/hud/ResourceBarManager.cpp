/*
 * Reacts to events that concern the bar and turns clicks on its buttons into popups and scene
 * changes. Creation checks the fields and registers the event listeners, and the start connects
 * the buttons. A granted scene request decides which parts are visible and stores `m_ExitTarget`,
 * which the exit button later sends as a request of its own. `m_PopupEnabled` is set when the bar
 * asks for a popup and cleared when a popup exits.
 */
#include "shell/hud/ResourceBarManager.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "framework/helpers/RequireFields.h"
#include "shell/hud/ResourcePopupContent.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/popup/LevelPopup.h"
#include "shell/popup/Popup.h"

namespace UI {
namespace {

using SceneManagement::SceneChangeRequestEvent;
using SceneManagement::ToggleNavigationBarVisibilityEvent;

constexpr float kExitScaleDuration = 0.35F;

}  // namespace

// `m_ShopAnim` is not among the fields, as `OnValidate` looks it up below the header.
void ResourceBarManager::Describe(TypeInfo<ResourceBarManager>& type) {
    type.Field("m_EnergyBar", &ResourceBarManager::m_EnergyBar);
    type.Field("m_DiamondBar", &ResourceBarManager::m_DiamondBar);
    type.Field("m_GoldBar", &ResourceBarManager::m_GoldBar);
    type.Field("m_SettingsRoot", &ResourceBarManager::m_SettingsRoot);
    type.Field("m_ExitRoot", &ResourceBarManager::m_ExitRoot);
    type.Field("m_GemButton", &ResourceBarManager::m_GemButton);
    type.Field("m_EnergyButton", &ResourceBarManager::m_EnergyButton);
    type.Field("m_ExperienceButton", &ResourceBarManager::m_ExperienceButton);
    type.Field("m_ShopButton", &ResourceBarManager::m_ShopButton);
    type.Field("m_ExitButton", &ResourceBarManager::m_ExitButton);
    type.Field("m_ShopHeader", &ResourceBarManager::m_ShopHeader);
}

// Refuses only if both hold: the bar has asked for a popup, and one is showing. If the popup on
// screen was opened by something else, the flag is still false and the request goes out.
template <class Behaviour, class Content>
void ResourceBarManager::ShowPopup(Content content) {
    // A request that nobody answered leaves the flag set, with no exit to come.
    if (m_PopupEnabled && OrrinTemplateProjects::UI::Popup::IsShowing()) return;
    // Set before the event is sent, so that an exit during the sending can still clear it.
    m_PopupEnabled = true;
    Shop::ShowPopupEvent<Behaviour>::Get(std::move(content)).SendGlobal();
}

void ResourceBarManager::ShowResourcePopup(ResourceType type) {
    ShowPopup<ResourceManagement::ResourcePopup>(ResourceManagement::ResourcePopupContent(type));
}

void ResourceBarManager::ShowLevelInfoPopup() {
    ShowPopup<LevelPopup>(LevelPopup::Content(std::nullopt, true));
}

void ResourceBarManager::SwitchToShopScene() {
    // A refused change ends here, before the navigation bar is touched.
    if (!SceneManagement::SceneTransitionManager::Instance()->ChangeScene(SceneId::Shop)) return;
    // A room hides the navigation bar while a variant is being picked, which would leave no way out of the shop.
    if (!m_ExitRoot->ActiveSelf()) ToggleNavigationBarVisibilityEvent::Get(true).SendGlobal();
}

void ResourceBarManager::OnValidate() {
    RequireFields({{"m_EnergyBar", m_EnergyBar},
                   {"m_DiamondBar", m_DiamondBar},
                   {"m_GoldBar", m_GoldBar},
                   {"m_SettingsRoot", m_SettingsRoot},
                   {"m_ExitRoot", m_ExitRoot},
                   {"m_GemButton", m_GemButton},
                   {"m_EnergyButton", m_EnergyButton},
                   {"m_ExperienceButton", m_ExperienceButton},
                   {"m_ShopButton", m_ShopButton},
                   {"m_ExitButton", m_ExitButton},
                   {"m_ShopHeader", m_ShopHeader}});
    // The header is inactive outside the shop, so the search has to include inactive nodes.
    m_ShopAnim = m_ShopHeader->GetComponentInChildren<UITranslateAnim>(Inactive::Include);
    if (!m_ShopAnim) throw std::invalid_argument("m_ShopHeader needs a UITranslateAnim on or below it");
}

void ResourceBarManager::OnCreate() {
    // Has to come before the listeners, because it finds the `m_ShopAnim` that
    // `OnSceneChangeRequest` uses.
    OnValidate();
    GEM::AddListener(Bind<&ResourceBarManager::OnSceneChangeRequest>(this));
    GEM::AddListener(Bind<&ResourceBarManager::OnGetResourceTransform>(this));
    // The low priority lets other listeners deal with the exit before the bar counts its popup as
    // closed.
    GEM::AddListener(Bind<&ResourceBarManager::OnPopupExit>(this), Priority::VeryLow);
}

void ResourceBarManager::OnStart() {
    m_EnergyButton->OnClick().AddListener(Bind<&ResourceBarManager::ShowEnergyPopup>(this));
    m_ExperienceButton->OnClick().AddListener(Bind<&ResourceBarManager::ShowLevelInfoPopup>(this));
    m_GemButton->OnClick().AddListener(Bind<&ResourceBarManager::SwitchToShopScene>(this));
    m_ExitButton->OnClick().AddListener(Bind<&ResourceBarManager::OnExitButton>(this));
}

void ResourceBarManager::OnSceneChangeRequest(SceneChangeRequestEvent& evt) {
    // The scene manager has written its answer by now, as it registered first. A request that it
    // did not grant leaves the bar as it was.
    if (evt.result != EventResult::Success) return;
    const bool isShop = evt.sceneId == SceneId::Shop;
    const bool isCatalogue = evt.sceneId == SceneId::Catalogue;
    const bool isFullScreen = isShop || isCatalogue;

    // The shop hides experience and energy, keeps the settings and shows its header. The catalogue
    // keeps both of those counters and hides the settings. In either, the exit takes the place of
    // the shop button and the navigation bar; any other scene gets these two back and loses the
    // exit.
    m_ExperienceButton->Node().SetActive(!isShop);
    m_EnergyButton->Node().SetActive(!isShop);
    m_ShopButton->Node().SetActive(!isFullScreen);
    m_ShopHeader->SetActive(isShop);
    m_ShopAnim->Fade(isShop);
    m_ExitRoot->SetActive(isFullScreen);
    m_SettingsRoot->SetActive(!isCatalogue);
    ToggleNavigationBarVisibilityEvent::Get(!isFullScreen).SendGlobal();

    // Leaving the catalogue leads to the room, leaving the shop to the board. Other scenes store
    // the board too, but their exit is hidden.
    m_ExitTarget = isCatalogue ? SceneId::Room : SceneId::Board;
    // Starts from the scale the button has now, so one that is already at full scale does not
    // move.
    Tweens::Scale(m_ExitButton->GetTransform(), 1.0F, kExitScaleDuration).SetEase(Ease::OutBack);
}

// The answer is written into the event for the sender to read, as the flights of `ItemAnimator` do
// to find their goal.
void ResourceBarManager::OnGetResourceTransform(GetResourceUITransform& evt) const {
    switch (evt.type) {
        case ResourceType::Gold: evt.transform = m_GoldBar; break;
        case ResourceType::Energy: evt.transform = m_EnergyBar; break;
        // Experience has no bar of its own, so its button serves as the counter.
        case ResourceType::Experience: evt.transform = m_ExperienceButton->GetTransform(); break;
        case ResourceType::Diamond: evt.transform = m_DiamondBar; break;
        // The transform stays as the sender left it.
        case ResourceType::None: break;
    }
}

// Goes out as a request, unlike the way into the shop, so `OnSceneChangeRequest` refits the bar
// once it is granted.
void ResourceBarManager::OnExitButton() const {
    SceneChangeRequestEvent::Get(m_ExitTarget).SendGlobal();
}

}  // namespace UI
