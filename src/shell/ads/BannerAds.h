#pragma once

#include <utility>

#include "engine/core/Owner.h"
#include "events/Namespaces.h"

namespace Advertisement::inline Core {

/// Keeps a banner on screen while the variable "BannerEnabled" is on, and says in "BannerVisible" whether one is.
class BannerAds {
public:
    explicit BannerAds(Owner owner) : m_Owner(std::move(owner)) {}

    void Initialize();
    /// From here on "BannerEnabled" is followed. It begins as the remote configuration says.
    void OnServiceStarted();

private:
    void OnEnabledChanged(bool isEnabled);
    void OnVisibleChanged(bool isVisible);
    void Show();
    void Hide();
    void RemoveUnlessWanted();

    Owner m_Owner;
    bool m_BannerRequested = false;
};

}  // namespace Advertisement::inline Core
