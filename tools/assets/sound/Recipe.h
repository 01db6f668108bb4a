#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AssetBuild {

/// Instruments that every recipe may play.
struct Kit {
    /// The words of one chain, with $1 to $9 still in them.
    using Layer = std::vector<std::string>;

    /// Throws `SourceError`.
    static Kit Parse(std::string_view text, const std::filesystem::path& file);

    std::map<std::string, std::vector<Layer>> instruments;
};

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
    static Recipe Parse(std::string_view text, const std::filesystem::path& file, Kit kit = {});

    std::filesystem::path file;
    std::vector<Voice> voices;
    /// What the sum of the voices goes through.
    std::optional<Chain> mix;
    /// The level of the loudest sample, in decibels from full scale.
    double peak = -6;
};

}  // namespace AssetBuild
