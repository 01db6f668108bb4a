/*
 * Activates the app with the social service once per creation of the singleton, directly if the
 * service is already initialized and otherwise from its completion callback. While the service
 * hides the game, the time scale is 0, and it returns to 1 afterwards.
 */
#include "shell/analytics/ThirdParty.h"

#include "engine/core/Time.h"
#include "engine/services/Reporting.h"

namespace Core {

void ThirdParty::HandleSocialSdkInit() {
    SocialService& social = SocialService::Get();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([] { SocialService::Get().ActivateApp(); },
                      [](bool isGameShown) { Time::SetTimeScale(isGameShown ? 1 : 0); });
}

void ThirdParty::OnCreate() {
    if (SetupInstance(true)) HandleSocialSdkInit();
}

}  // namespace Core
