/*
 * Draws the item's icon by the shared overlay rule and turns a shine behind it while a drag that
 * could merge hovers over it. The hover events start and stop the shine, and a trial merge event,
 * sent to components but not announced on the board's channel, decides whether it shows. The
 * shine's layer is made outside the overlay rule, so it has to be removed by hand when the icon
 * goes.
 */
#include "board/components/IconRenderer.h"

#include "board/core/BoardSlot.h"
#include "board/graphics/BoardContentManager.h"
#include "board/sources/ChestSource.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "items/database/RuntimeDatabase.h"
#include "items/templates/DesignerMarks.h"

namespace BoardManagement::inline Components {
namespace {

using AssetManagement::RuntimeDatabase;

/// The shine is wider than the icon, so that it shows around it.
constexpr Vec2 kShineSize{1.9F};
/// Half a turn each time, the short way round.
constexpr Vec3 kShineTurn{0, 0, 540};
// For one loop of half a turn, so 300 degrees a second on average.
constexpr float kShineTurnSeconds = 0.6F;

}  // namespace

void IconRenderer::Describe(TypeInfo<IconRenderer>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Field("icon", &IconRenderer::icon).Add(Shown{"Icon", "Icon that will be visible for this item on the board"});
    type.Field("scaleOnBoard", &IconRenderer::scaleOnBoard)
        .Add(Shown{"Scale On Board", "Icon can be scaled just for this item on the board"});
}

void IconRenderer::FillTemplateParameters(ItemComponent& other) const {
    // `other` has to be an IconRenderer too. Layers are not copied: the target asks for its own in
    // a graphics update.
    auto& renderer = As<IconRenderer>(other);
    renderer.icon = icon;
    renderer.scaleOnBoard = scaleOnBoard;
}

void IconRenderer::GetEventListeners(EventListenerCollection& listeners) {
    // These take the default priority. Locked counts on its Low listener coming after this one, to
    // find an icon to tint.
    listeners.AddListener(Bind<&IconRenderer::OnUpdateGraphics>(this));
    listeners.AddListener(Bind<&IconRenderer::OnBeginHover>(this));
    listeners.AddListener(Bind<&IconRenderer::OnEndHover>(this));
    listeners.AddListener(Bind<&IconRenderer::OnGetDescriptionIcon>(this));
}

void IconRenderer::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&IconRenderer::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&IconRenderer::OnBeginHover>(this));
    listeners.RemoveListener(Bind<&IconRenderer::OnEndHover>(this));
    listeners.RemoveListener(Bind<&IconRenderer::OnGetDescriptionIcon>(this));
}

void IconRenderer::Dispose() {
    m_Icon.Remove(*this);
    RemoveShine();
}

void IconRenderer::OnUpdateGraphics(UpdateGraphicsEvent& evt) {
    // The request is built only while there is no layer, so a new `icon` or `scaleOnBoard` does
    // not change a layer that is already drawn.
    const OverlayChange change = m_Icon.Update(evt, *this, [this] {
        return OverlayLayer::Request{.sprite = icon, .sortingOrder = GraphicLayer::kIcon, .size = Vec2(scaleOnBoard)};
    });
    // `m_Icon` knows nothing of the shine, which would otherwise go on turning where the icon has
    // been refused.
    if (change == OverlayChange::Removed) RemoveShine();
}

void IconRenderer::OnBeginHover(BeginHoverEvent& evt) {
    // However the trial comes out, no shine shows behind a chest.
    if (WouldMerge(evt.slot) && !Item()->HasComponent<ChestSource>()) ShowShine();
}

bool IconRenderer::WouldMerge(Ref<BoardSlot> hovered) const {
    const std::shared_ptr<ItemInstance> dragged = BoardContentManager::DraggedItem();
    if (!dragged || !hovered || dragged->GetSlot() == hovered) return false;
    // Asks the hovered slot's components alone and takes anything but Canceled as a yes. The real
    // drop in BoardDragManager also asks the dragged item's components and needs Success, so the
    // shine is a hint and not a promise.
    const auto trial = MergeEvent::Get(dragged->GetSlot(), hovered);
    hovered->SendToComponents(*trial);
    return trial->result != EventResult::Canceled;
}

void IconRenderer::ShowShine() {
    if (const Ref<GraphicLayer> shine = m_Shine.Layer()) {
        // A layer left from an earlier hover was merely switched off.
        shine->Image()->SetEnabled(true);
    } else {
        const Ref<RuntimeDatabase> database = RuntimeDatabase::Instance();
        m_Shine.Create(*this, {.sprite = database ? database->ShineIcon() : nullptr,
                               .sortingOrder = GraphicLayer::kShine,
                               .isDynamic = true,
                               .size = kShineSize});
    }
    // Read again, because `Create` leaves no layer when the board gives none.
    const Ref<GraphicLayer> shine = m_Shine.Layer();
    if (!shine) return;
    Transform& rect = shine->Rect();
    // Without this, a second hover that begins before the first has ended would put another
    // endless turn on the same transform.
    Tweens::KillAll(rect);
    rect.SetLocalRotation(Quat());
    Tweens::Rotate(rect, kShineTurn, kShineTurnSeconds).SetLoops(kEndless);
}

void IconRenderer::HideShine() const {
    const Ref<GraphicLayer> shine = m_Shine.Layer();
    if (!shine) return;
    shine->Image()->SetEnabled(false);
    // The turn has no end of its own, so it is stopped here and the next hover starts from a
    // straight shine.
    Tweens::KillAll(shine->Rect());
    shine->Rect().SetLocalRotation(Quat());
}

void IconRenderer::RemoveShine() {
    const Ref<GraphicLayer> shine = m_Shine.Layer();
    if (!shine) return;
    // Stops the turn while the layer is still held, so that it does not go back to the pool
    // spinning.
    HideShine();
    // The pool hands layers out with their image on.
    shine->Image()->SetEnabled(true);
    m_Shine.Remove(*this);
}

}  // namespace BoardManagement::inline Components
