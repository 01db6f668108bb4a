#include "framework/helpers/RandomString.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/Runtime.h"
#include "framework/helpers/ClockRandom.h"

namespace OrrinCommon::RandomString {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// One for the run, so that two texts drawn in the same millisecond differ.
struct TextRandom : ClockRandom {};

}  // namespace

std::string Get(int length) {
    if (length < 0) throw std::length_error("A text cannot have a negative length");
    auto& random = Runtime::Get<TextRandom>();
    std::string text(length, ' ');
    for (char& character : text) character = kAlphabet[random.Range(0, static_cast<int>(kAlphabet.size()))];
    return text;
}

}  // namespace OrrinCommon::RandomString
