#pragma once

#include "events/Namespaces.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace Core {

/// Tells the social service that the game has been opened, and stops game time while the service covers the game.
class ThirdParty final : public SingletonBehaviourOf<ThirdParty> {
public:
    static void HandleSocialSdkInit();

private:
    void OnCreate() override;
};

}  // namespace Core
