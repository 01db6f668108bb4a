#pragma once

#include "engine/device/Application.h"
#include "events/Namespaces.h"

namespace Utility {

/// The device cannot tell a network without internet from none at all, so `NoNetwork` is never the answer.
enum class ConnectionStatus { NoConnection, NoNetwork, Connected };

/// Whether the device can reach the internet, for telling the player why a download failed.
class ConnectionChecker {
public:
    using Status = Utility::ConnectionStatus;

    static Status CheckConnection() {
        return Last() = Application::IsInternetReachable() ? Status::Connected : Status::NoConnection;
    }

    /// What the last check found.
    static Status ConnectionStatus() { return Last(); }

private:
    static Status& Last() { return Runtime::Get<Status>(); }
};

}  // namespace Utility
