/*
 * Hands the shell's classes to the type registry in a single call, grouped by the area they serve.
 * The classes go in as template arguments, so the long include list is there to declare each name
 * used below. The function keeps no state of its own and writes only to the registry it is given.
 */
#include "shell/ShellTypes.h"

#include "engine/content/TypeInfo.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/BannerStrip.h"
#include "shell/ads/RewardedButton.h"
#include "shell/analytics/EmberfallWrapper.h"
#include "shell/analytics/ThirdParty.h"
#include "shell/design/VideoTestHand.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/developer/DebugSceneManager.h"
#include "shell/developer/SandboxManager.h"
#include "shell/feedback/HapticManager.h"
#include "shell/feedback/SoundManager.h"
#include "shell/flights/ItemAnimator.h"
#include "shell/helpers/TestSquashAndStretch.h"
#include "shell/hud/ResourceBarManager.h"
#include "shell/layout/AnimatedHorizontalLayoutGroup.h"
#include "shell/layout/AnimatedLayoutGroup.h"
#include "shell/layout/FlexibleAlignedGridLayoutGroup.h"
#include "shell/layout/LayoutEngine.h"
#include "shell/layout/LayoutFitBetween.h"
#include "shell/layout/LayoutObject.h"
#include "shell/layout/LayoutPosition.h"
#include "shell/layout/LayoutRefresher.h"
#include "shell/layout/SafeArea.h"
#include "shell/navigation/NavigationBar.h"
#include "shell/navigation/SceneTransitionHelper.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/popup/LevelPopup.h"
#include "shell/popup/Popup.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Initializer.h"
#include "shell/startup/SplashScreenManager.h"
#include "shell/startup/VaulticCatalogLoader.h"
#include "shell/time/TimeManager.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/widgets/OrderCanvasScaler.h"
#include "shell/widgets/RectTransformSizeToggler.h"
#include "shell/widgets/SkelvaneAnimation.h"
#include "shell/widgets/ToggleMenu.h"

namespace Core {

// A class that is renamed, or whose header is no longer included, stops the build here instead of
// going unnoticed until run time. Leaving a class out of the lists gives no such error, so a new
// one has to be added by hand.
void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<SplashScreen::SplashScreenManager, GameManager, Initializer, AssetManagement::VaulticCatalogLoader>();
    // The leading :: makes the lookup of Animation start at the global namespace, so a namespace
    // of that name inside Core could not be picked up by mistake.
    types.Add<SceneManagement::SceneTransitionManager, SceneManagement::SceneController,
              SceneManagement::SceneTransitionHelper, SceneManagement::NavigationButton, NavigationBar,
              ::Animation::AnimationController>();
    types.Add<UI::ResourceBarManager>();
    types.Add<Advertisement::AdManager, Advertisement::RewardedButton, Advertisement::BannerBGEnabler,
              Advertisement::BannerResizer>();
    types.Add<OrrinTemplateProjects::EmberfallWrapper, ThirdParty>();
    // The developer tools are registered on the same terms as the rest, with no build or setting
    // test around them.
    types.Add<ContextMenu::ContextMenuManager, Sandbox::SandboxManager, Sandbox::DebugSceneManager>();
    types.Add<UI::LayoutEngine, UI::LayoutObject, UI::LayoutPosition, UI::LayoutFitBetween, UI::LayoutRefresher,
              UI::SafeArea, UI::AnimatedLayoutGroup, UI::AnimatedHorizontalLayoutGroup,
              UI::FlexibleAlignedGridLayoutGroup>();
    types.Add<UI::VideoTestHand>();
    types.Add<UI::ToggleMenu, UI::SkelvaneAnimation, UI::OrderCanvasScaler, UI::RectTransformSizeToggler>();
    types.Add<Tutorials::Tutorial>();
    types.Add<OrrinTemplateProjects::UI::Popup, UI::LevelPopup>();
    types.Add<HapticManager, Sounds::Sound, Sounds::SoundManager>();
    types.Add<TimeManagement::TimeManager>();
    types.Add<Utility::TestSquashAndStretch>();
    types.Add<Shop::ItemAnimator>();
}

}  // namespace Core
