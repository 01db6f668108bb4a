#include "rooms/ui/RoomPopups.h"

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "framework/helpers/RequireFields.h"
#include "shell/popup/Popup.h"

namespace Rooms::UI {
namespace {

using OrrinTemplateProjects::UI::Popup;

}  // namespace

void InsufficientPopup::Describe(TypeInfo<InsufficientPopup>& type) {
    type.Field("m_PlayButton", &InsufficientPopup::m_PlayButton);
}

void InsufficientPopup::OnValidate() {
    RequireFields({{"m_PlayButton", m_PlayButton}});
}

void InsufficientPopup::OnStart() {
    GEM::AddListener(Bind<&InsufficientPopup::OnPopupShow>(this));
}

void InsufficientPopup::OnPopupShow(Shop::ShowPopupEvent<InsufficientPopup>& evt) {
    m_PlayButton->OnClick().RemoveAllListeners();
    if (!evt.popupContent) return;
    const Action action = evt.ContentAs<Content>().action;
    m_PlayButton->SetEnabled(true);
    // The button switches itself off, so the action runs at most once for each showing.
    m_PlayButton->OnClick().AddListener(Callback<void()>(this, [this, action] {
        ::UI::PopupExitEvent::Get().SendGlobal();
        action();
        m_PlayButton->SetEnabled(false);
    }));
    Popup::Show({this, [this] { return Ref<SceneNode>(&Node()); }}, /*enableExit=*/true, /*bgEnabled=*/true);
}

void NoInternetPopup::Describe(TypeInfo<NoInternetPopup>& type) {
    type.Field("infoText", &NoInternetPopup::infoText);
}

void NoInternetPopup::OnValidate() {
    RequireFields({{"infoText", infoText}});
}

void NoInternetPopup::OnStart() {
    GEM::AddListener(Bind<&NoInternetPopup::OnPopupShow>(this));
}

void NoInternetPopup::OnPopupShow(Shop::ShowPopupEvent<NoInternetPopup>& evt) {
    if (!evt.popupContent) return;
    infoText->SetText(evt.ContentAs<Content>().InfoMessage());
    Popup::Show({this, [this] { return Ref<SceneNode>(&Node()); }}, /*enableExit=*/true, /*bgEnabled=*/true);
}

void TextAnimator::Describe(TypeInfo<TextAnimator>& type) {
    type.Field("textToAnimate", &TextAnimator::textToAnimate);
    type.Field("duration", &TextAnimator::duration);
}

void TextAnimator::OnStart() {
    const Ref<Text> label = Node().GetComponent<Text>();
    if (!label) return;
    Tweens::TypeText(*label, textToAnimate, duration).SetEase(Ease::InBounce).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace Rooms::UI
