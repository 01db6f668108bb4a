#include "rooms/ui/RoomPopups.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "framework/helpers/RequireFields.h"
#include "shell/popup/Popup.h"

namespace Rooms::UI {
namespace {

using OrrinTemplateProjects::UI::Popup;

/// As far as the label looks for the end of a tag.
constexpr size_t kMaxTagLength = 64;
constexpr int kWholeText = std::numeric_limits<int>::max();

/// The beginning of `text` that shows `count` characters, and how many it shows. A tag that the label reads as one is
/// typed whole: a sprite counts as one character, and a style tag comes with the characters before it, so that a
/// closing tag is never left out or cut.
std::pair<std::string, int> TypedPart(const Text& label, std::string_view text, int count) {
    std::string typed;
    int shown = 0;
    std::vector<Engine::Symbol> symbols;
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.substr(0, kMaxTagLength).find('>') : std::string_view::npos;
        if (end != std::string_view::npos) {
            const std::string_view tag = text.substr(0, end + 1);
            Engine::ParseRichText(tag, label.FontSize(), symbols);
            const bool isSprite = symbols.size() == 1 && symbols.front().code == 0;
            if (symbols.empty() || isSprite) {
                if (isSprite && shown++ == count) break;
                typed += tag;
                text.remove_prefix(tag.size());
                continue;
            }
        }
        if (shown == count) break;
        const std::string_view rest = text;
        Engine::TakeCharacter(text);
        typed += rest.substr(0, rest.size() - text.size());
        ++shown;
    }
    return {std::move(typed), std::min(shown, count)};
}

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
    type.Field("infoText", &NoInternetPopup::m_InfoText);
}

void NoInternetPopup::OnValidate() {
    RequireFields({{"infoText", m_InfoText}});
}

void NoInternetPopup::OnStart() {
    GEM::AddListener(Bind<&NoInternetPopup::OnPopupShow>(this));
}

void NoInternetPopup::OnPopupShow(Shop::ShowPopupEvent<NoInternetPopup>& evt) {
    if (!evt.popupContent) return;
    m_InfoText->SetText(evt.ContentAs<Content>().InfoMessage());
    Popup::Show({this, [this] { return Ref<SceneNode>(&Node()); }}, /*enableExit=*/true, /*bgEnabled=*/true);
}

void TextAnimator::Describe(TypeInfo<TextAnimator>& type) {
    type.Field("textToAnimate", &TextAnimator::m_TextToAnimate);
    type.Field("duration", &TextAnimator::m_Duration);
}

void TextAnimator::OnStart() {
    const Ref<Text> label = Node().GetComponent<Text>();
    if (!label) return;
    const int characters = TypedPart(*label, m_TextToAnimate, kWholeText).second;
    auto type = [label, text = m_TextToAnimate, characters](float progress) {
        label->SetText(TypedPart(*label, text, RoundToInt(static_cast<float>(characters) * Clamp01(progress))).first);
    };
    Tweens::Between(0.0F, 1.0F, m_Duration, {label, std::move(type)})
        .SetTarget(*label)
        .SetEase(Ease::InBounce)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace Rooms::UI
