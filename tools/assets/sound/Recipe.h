#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AssetBuild {

/// A sound as it is authored: voices that are laid over each other. docs/assets.md gives the format.
struct Recipe {
    /// The effects of one run of sox, word by word.
    struct Chain {
        std::vector<std::string> words;
        int line = 0;
    };

    struct Voice {
        double startSeconds = 0;
        Chain chain;
    };

    /// Throws `SourceError`.
    static Recipe Parse(std::string_view text, const std::filesystem::path& file);

    std::filesystem::path file;
    std::vector<Voice> voices;
    /// What the sum of the voices goes through.
    std::optional<Chain> mix;
    /// The level of the loudest sample, in decibels from full scale.
    double peak = -6;
};

}  // namespace AssetBuild
