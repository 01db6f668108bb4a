#include "board/components/Locked.h"

#include "board/components/IconRenderer.h"
#include "engine/content/Resources.h"
#include "events/settings/GlobalSettings.h"

namespace BoardManagement::inline Components {
namespace {

constexpr float kDimmed = 0.8F;
constexpr float kLit = 1;

}  // namespace

void Locked::GetEventListeners(EventListenerCollection& listeners) {
    // After the icon renderer, so that there is an icon to dim.
    listeners.AddListener(Bind<&Locked::OnUpdateGraphics>(this), Priority::Low);
    listeners.AddListener(Bind<&Locked::OnClick>(this), Priority::Critical);
    listeners.AddListener(Bind<&Locked::OnBeginDrag>(this), Priority::Critical);
    listeners.AddListener(Bind<&Locked::OnMoveValidate>(this), Priority::Critical);
    listeners.AddListener(Bind<&Locked::OnGetDescriptionText>(this), Priority::Normal);
}

void Locked::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&Locked::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&Locked::OnClick>(this));
    listeners.RemoveListener(Bind<&Locked::OnBeginDrag>(this));
    listeners.RemoveListener(Bind<&Locked::OnMoveValidate>(this));
    listeners.RemoveListener(Bind<&Locked::OnGetDescriptionText>(this));
}

void Locked::OnUpdateGraphics(UpdateGraphicsEvent& evt) {
    const OverlayChange change = m_Lock.Update(evt, *this, [] {
        // A layer of size 1 is as large as an icon, a little larger than the slot that the lock covers.
        const float iconMultiplier = GlobalSettings::Get().BoardItemIconSizeMultiplier;
        return OverlayLayer::Request{.sprite = Resources::Load<Sprite>(kSpritePath),
                                     .sortingOrder = GraphicLayer::kLocked,
                                     .size = Vec2(1 / iconMultiplier)};
    });
    if (change == OverlayChange::Requested) TintIcon(kDimmed);
    if (change == OverlayChange::Removed) TintIcon(kLit);
}

void Locked::Dispose() {
    // The icon keeps its colour: on an item that leaves the board it is fading out already.
    m_Lock.Remove(*this);
}

void Locked::OnMoveValidate(MoveValidateEvent& evt) const {
    evt.result = EventResult::Canceled;
    evt.Consume();
}

void Locked::OnGetDescriptionText(GetDescriptionTextEvent& evt) const {
    *evt.StringBuilder += kDescription;
    evt.Consume();
}

void Locked::TintIcon(float brightness) const {
    const auto renderer = Item()->GetComponent<IconRenderer>();
    const Ref<GraphicLayer> icon = renderer ? renderer->GetGraphic() : nullptr;
    const Ref<Image> image = icon ? icon->Graphic().As<Image>() : nullptr;
    if (image) image->SetColor({brightness, brightness, brightness, 1});
}

}  // namespace BoardManagement::inline Components
