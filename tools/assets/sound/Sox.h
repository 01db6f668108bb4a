#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace AssetBuild {

constexpr int kSampleRate = 44'100;
/// No chain may last longer than this, which also ends one that would run for ever.
constexpr int kMaxSoundSeconds = 60;

/// Mono samples from -1 to 1.
using Signal = std::vector<float>;

/// Sends `input` through the effects, or with no input lets them make a sound of their own. No shell is involved.
/// Throws `std::runtime_error` with sox's own words when it fails or warns.
Signal RunSox(const std::filesystem::path& sox, std::span<const std::string> effects, const Signal& input = {});

}  // namespace AssetBuild
