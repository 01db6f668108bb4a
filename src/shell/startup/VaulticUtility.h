#pragma once

#include <string>

#include "shell/BuildSettings.h"

namespace AssetManagement {

/// Where the content of the remote asset catalogue is published, and how its releases are named.
class VaulticUtility {
public:
    static const std::string& StagingBucketId() { return Core::BuildSettings::Get().stagingBucketId; }
    /// Of the bucket's latest release. An entry's path is appended to it.
    static const std::string& BucketUrl() { return Core::BuildSettings::Get().bucketUrl; }

    /// The time in UTC as "yyyy.MM.dd.hh.mm.ss", with the hours on the 12-hour clock.
    static std::string GetVersionTimestamp();
};

}  // namespace AssetManagement
