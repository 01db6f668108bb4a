/*
 * Sets up the services of one run and plays it frame by frame. The constructor hands services to
 * `Runtime`, and the other methods fetch what they need from there or through static calls. `Step`
 * takes time, input, updates, animation, layout and storage through a fixed sequence and draws
 * nothing. `BuildDrawList` turns the state it leaves into a draw list, which `Draw` presents and
 * `Screenshot` captures.
 */
#include "engine/host/Host.h"

#include <stdexcept>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/TweenRunner.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/RendererVisibility.h"
#include "engine/host/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/LocalServices.h"
#include "engine/storage/PrefsStore.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/InputDispatcher.h"

namespace Engine {
namespace {

// A main camera with a target texture counts as none here. The frame then has no camera view, only
// the canvases over black.
Ref<Camera> ScreenCamera() {
    const Ref<Camera> camera = Camera::Main();
    return camera && !camera->TargetTexture() ? camera : nullptr;
}

Color ScreenBackground() {
    const Ref<Camera> camera = ScreenCamera();
    return camera ? camera->BackgroundColor() : Color::Black();
}

}  // namespace

Host::Host(const HostOptions& options) {
    Application::Configure({.version = options.version, .dataFolder = options.dataFolder});
    Screen::Configure(options.screen);
    Runtime::Provide<AudioOutput>(std::make_unique<AudioOutput>(options.audio));
    Haptics::Configure(options.haptics);
    Display::Attach(options.display);
    Random::Seed(options.seed);
    // This tests whether a time was given, not its value, so a start time of 0 also selects the
    // simulated clock.
    if (options.unixMilliseconds) {
        Runtime::Provide<DeviceClock>(std::make_unique<SimulatedClock>(*options.unixMilliseconds));
    } else {
        Runtime::Provide<DeviceClock>(std::make_unique<SystemClock>());
    }
    Runtime::Provide<ContentFolder>(std::make_unique<ContentFolder>(options.contentFolder, options.builtFolder));
    Runtime::Provide<PrefsStore>(std::make_unique<PrefsStore>(options.dataFolder));
    ProvideLocalServices();

    // The engine's types go in before the hook runs, so the layers above add theirs to a registry
    // that already has them. The hook may be empty.
    RegisterEngineTypes(TypeRegistry::Get());
    if (options.registerTypes) options.registerTypes(TypeRegistry::Get());
}

// Only the services whose order matters are dropped by hand. The rest go with `m_Runtime`, which
// is destroyed after this body has run.
Host::~Host() {
    // First, because its work may still post completions.
    Runtime::Drop<WorkerPool>();
    // These hold the game's own objects, whose destructors may still need the rest.
    Runtime::Drop<TweenRunner>();
    Runtime::Drop<MainThreadQueue>();
    Runtime::Drop<RoutineRunner>();
    Runtime::Drop<SceneManager>();
    Runtime::Drop<Resources>();
}

void Host::Step(double realSeconds) {
    auto& scheduler = Runtime::Get<Scheduler>();
    auto& routines = Runtime::Get<RoutineRunner>();

    // 1. Input, and the completions of asynchronous work.
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    // Completions run before the start hooks and updates, so those phases see their results in the
    // same frame.
    MainThreadQueue::Get().RunPosted();
    InputDispatcher::Dispatch();
    SceneManager::Get().AdvanceLoads();

    // 2. Start hooks.
    scheduler.RunStarts();

    // 3. The normal phase.
    scheduler.RunUpdates();
    routines.Resume(RoutinePhase::AfterUpdate);

    // 4. Animation and particles.
    Runtime::Get<TweenRunner>().Advance(Time::DeltaTime());
    // Animation runs between the updates and the late phase, so late updates read this frame's
    // poses and not the last one's. It follows `Time::DeltaTime()` and not `realSeconds`.
    SkeletonGraphic::AdvanceAll(Time::DeltaTime());
    ParticleSystem::AdvanceAll(Time::DeltaTime());

    // 5. The late phase.
    scheduler.RunLateUpdates();

    // 6. Layout, end-of-frame work and destruction.
    Layout::RebuildPending();
    // Routines that wait for the end of the frame resume after the first rebuild and before the
    // graveyard is flushed.
    routines.Resume(RoutinePhase::EndOfFrame);
    Runtime::Get<Graveyard>().Flush();
    // Again, so that no frame is drawn with a gap where something was destroyed.
    Layout::RebuildPending();

    // 7. The store's write.
    PrefsStore::Get().EndFrame();
}

// The list is a member that each call clears and refills, so a reference from an earlier call
// shows the new content.
const DrawList& Host::BuildDrawList() {
    m_DrawList.Clear();
    if (const Ref<Camera> camera = ScreenCamera()) camera->Draw(m_DrawList, Screen::Size());
    // Ends the round even when no camera has drawn, and before the canvases add their part.
    RendererVisibility::EndRound();
    DrawCanvases(m_DrawList);
    return m_DrawList;
}

const DrawList& Host::Draw() {
    const DrawList& list = BuildDrawList();
    // The list is built before the display is looked for, so renderer visibility is updated
    // without one too.
    if (Display* display = Display::Attached()) display->Present(list, Screen::Size(), ScreenBackground());
    return list;
}

Bitmap Host::Screenshot() {
    Display* display = Display::Attached();
    // Thrown before the list is built, so a refused screenshot leaves the draw list and the
    // visibility round as they were.
    if (!display) throw std::logic_error("A screenshot needs a display, and this run has none");
    return display->Capture(BuildDrawList(), Screen::Width(), Screen::Height(), ScreenBackground());
}

}  // namespace Engine
