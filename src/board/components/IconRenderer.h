#pragma once

#include "board/components/OverlayLayer.h"
#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// Gives an item its picture: on the board, in the info panel, and wherever its kind is shown. While another item is
/// dragged over it and the two would merge, a shine turns behind the icon.
class IconRenderer final : public ItemComponent, public IItemIcon {
public:
    static void Describe(TypeInfo<IconRenderer>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.IconRenderer, GameLogic"; }
    Ref<Sprite> GetIcon() const override { return icon; }

    /// A saved item has only its class in its record, and takes its picture from its template.
    void FillTemplateParameters(ItemComponent& other) const override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;

    /// The icon's layer, which other components tint, shake or pulse; none while there is none.
    Ref<GraphicLayer> GetGraphic() const { return m_Icon.Layer(); }

    Ref<Sprite> icon;
    /// Its size on the board, in slots.
    float scaleOnBoard = 1;

private:
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void OnBeginHover(BeginHoverEvent& evt);
    void OnEndHover(EndHoverEvent& /*evt*/) { HideShine(); }
    void OnGetDescriptionIcon(GetDescriptionIconEvent& evt) const { evt.Icon = icon; }

    /// Whether the item that is dragged would merge onto this one.
    bool WouldMerge(Ref<BoardSlot> hovered) const;
    void ShowShine();
    /// Hidden, the shine stays for the next hover.
    void HideShine() const;
    void RemoveShine();

    OverlayLayer m_Icon;
    /// Made by the first hover that shows it.
    OverlayLayer m_Shine;
};

}  // namespace BoardManagement::inline Components
