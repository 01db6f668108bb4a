/*
 * Fades a full-screen image in and out around a caller's step. A plain transition runs Cover, then
 * the step, then a wait of a few frames, then Uncover, whose completion disables the canvas. The
 * material version follows the same path but animates a shader property instead of the image's
 * colour. All of them share one canvas and one image, which SetUp finds or builds on first use.
 */
#include "framework/interface/FadeInOut.h"

#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/animation/Animation.h"
#include "framework/helpers/ValueCopies.h"
#include "framework/steps/Conditional.h"

namespace OrrinCommon::inline Interface {
namespace {

const PropertyId kHashTransition = Material::PropertyToId("_Transition");
const PropertyId kHashIn = Material::PropertyToId("_In");

// In seconds; the plain transition and Out skip the animation below this.
constexpr float kShortestDuration = 0.01F;
/// Time for a scene that was loaded behind the cover to start and lay itself out.
constexpr int kCoveredFrames = 3;
constexpr int kSortingOrder = 10'000;
constexpr Vec2 kReferenceResolution{1080, 1920};

/// With a unit to spare, so that rounding leaves no seam at the edge.
void StretchOverParent(Transform& transform) {
    transform.SetAnchors(Vec2(0), Vec2(1));
    transform.SetAnchoredPosition(Vec2(0.5F));
    transform.SetPivot(Vec2(0.5F));
    transform.SetSizeDelta(Vec2(1));
}

/// A step that fails must not leave the screen covered for good.
void RunCovered(const Action& onOut, const Action& uncover) {
    Guarded(onOut);
    // The wait begins after the step has returned, so a slow step does not shorten it.
    Conditional::WaitFrames(kCoveredFrames).Do(uncover);
}

}  // namespace

void FadeInOut::Describe(TypeInfo<FadeInOut>& type) {
    type.Operation("In", &FadeInOut::In);
}

void FadeInOut::DoTransition(Action onOut, float duration, const Color& color, float durationOutPercent) {
    if (duration < kShortestDuration) {
        onOut();
        return;
    }

    // Copies the colour, which the caller passed by reference, because this runs long after the
    // call has returned. With the defaults of 0.7 s and 0.6, covering takes 0.42 s and uncovering
    // 0.28 s.
    const Action uncover{this, [=, this] { Uncover(color, (1 - durationOutPercent) * duration); }};
    Cover(color, duration * durationOutPercent,
          {this, [onOut = std::move(onOut), uncover] { RunCovered(onOut, uncover); }});
}

void FadeInOut::DoTransition(Action onOut, float duration, const Color& color, float durationOutPercent,
                             Material& material) {
    ShowOverlay(color, material);
    material.SetFloat(kHashIn, 1);

    const Ref<Material> mat = material;
    const AnimationOf<float>::Setter setProgress{this, [mat](float cover) { mat->SetFloat(kHashTransition, cover); }};
    // Only prepared here; onCovered starts it once the screen has been covered for the waiting
    // frames.
    const auto inHalf = AnimationModule::Animate<float>(setProgress);
    inHalf->From(1).To(0).For((1 - durationOutPercent) * duration).With(Interpolator::Decelerate(1));
    inHalf->OnCompleted(Bind<&FadeInOut::HideOverlay>(this));

    const auto onCovered = [this, onOut = std::move(onOut), mat, inHalf] {
        RunCovered(onOut, {this, [inHalf] { inHalf->Start(); }});
        // Takes effect before the uncovering begins, since RunCovered has only scheduled that for
        // some frames later.
        mat->SetFloat(kHashIn, -1);
    };
    const auto outHalf = AnimationModule::Animate<float>(setProgress);
    outHalf->From(0).To(1).For(duration * durationOutPercent).OnCompleted({this, onCovered}).Start();
}

void FadeInOut::Out(Action onOut, float outDuration, const Color& color) {
    // The step still runs, but the screen is not covered.
    if (outDuration < kShortestDuration) {
        onOut();
        return;
    }
    Cover(color, outDuration, std::move(onOut));
}

void FadeInOut::In(float inDuration) {
    SetUp();
    // Begins with the colour that the image has now, which after Out is the colour of the cover.
    // Before any cover it is clear, so there is nothing to see fading.
    Uncover(m_Image->GetColor(), inDuration);
}

void FadeInOut::OnStart() {
    SceneManager::Get().KeepAcrossLoads(Node());
    SetUp();
}

void FadeInOut::SetUp() {
    // Both OnStart and the calls that need the image come through here, so a transition may be
    // asked for before OnStart; whichever is first does the work.
    if (m_Canvas) return;
    m_Canvas = Node().GetComponent<Canvas>();
    if (m_Canvas) {
        HideOverlay();
        m_Image = Node().GetComponentInChildren<Image>();
    } else {
        BuildOverlay();
    }
    m_Image->SetColor(Color::Clear());
}

void FadeInOut::BuildOverlay() {
    m_Canvas = Node().AddComponent<Canvas>();
    m_Canvas->SetSortingOrder(kSortingOrder);
    Node().AddComponent<CanvasScaler>().SetReferenceResolution(kReferenceResolution);

    m_Image = SceneNode::Create("Image", Node()).AddComponent<Image>();
    m_Image->SetMaskable(false);
    // Until the next frame, the new image keeps the placement it was created with.
    Conditional::WaitFrames(1).Do({this, [this] { StretchOverParent(m_Image->GetTransform()); }});
}

void FadeInOut::ShowOverlay(const Color& color, Ref<Material> material) {
    SetUp();
    m_Canvas->SetEnabled(true);
    // Set at every show, so that the null from Cover drops the material of an earlier transition.
    m_Image->SetMaterial(material);
    m_Image->SetColor(color);
}

void FadeInOut::Cover(const Color& color, float duration, Action onCovered) {
    ShowOverlay(color, nullptr);
    // Both ends share red, green and blue, so only the opacity moves: black goes from (0, 0, 0, 0)
    // to (0, 0, 0, 1). The canvas stays enabled afterwards, until Uncover or the material version
    // hides it.
    const auto fade = AnimationModule::Animate<Color>(Bind<&FadeInOut::SetColor>(this));
    fade->From(Helpers::AsTransparent(color)).To(color).For(duration).With(Interpolator::Accelerate(1));
    fade->OnCompleted(std::move(onCovered)).Start();
}

void FadeInOut::Uncover(const Color& color, float duration) {
    const auto fade = AnimationModule::Animate<Color>(Bind<&FadeInOut::SetColor>(this));
    fade->From(color).To(Helpers::AsTransparent(color)).For(duration).With(Interpolator::Smooth());
    fade->OnCompleted(Bind<&FadeInOut::HideOverlay>(this)).Start();
}

}  // namespace OrrinCommon::inline Interface
