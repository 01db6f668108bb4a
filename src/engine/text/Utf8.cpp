/*
 * Reads and writes UTF-8 one character at a time. The count of leading one bits in a byte drives
 * decoding: none for ASCII, one for a continuation, and two to four for the first byte of a longer
 * sequence. Counting and cutting both go through TakeCharacter, so they agree on what one
 * character is, even in malformed text.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Engine {
namespace {

constexpr size_t kMaxLength = 4;
/// By the length of a sequence. Anything lower has a shorter form, which is the only valid one.
constexpr std::array<char32_t, kMaxLength + 1> kLowestCode{0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kHighestCode = 0x10FFFF;
constexpr int kBitsPerContinuation = 6;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

size_t LeadingOnes(char byte) {
    return std::countl_one(static_cast<uint8_t>(byte));
}

char32_t Payload(char byte) {
    return static_cast<uint8_t>(byte) & (0xFFU >> LeadingOnes(byte));
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const size_t length = LeadingOnes(text.front());
    char32_t code = Payload(text.front());
    // Only the first byte goes until the whole sequence has proved valid, so a failure leaves the
    // bytes after it to be read again.
    text.remove_prefix(1);
    if (length == 0) return code;
    if (length == 1 || length > kMaxLength || length - 1 > text.size()) return kReplacementCharacter;

    for (const char byte : text.substr(0, length - 1)) {
        if (LeadingOnes(byte) != 1) return kReplacementCharacter;
        // For the bytes C3 A9, 3 shifted by 6 is C0, and with 29 it makes E9.
        code = code << kBitsPerContinuation | Payload(byte);
    }
    if (code < kLowestCode[length] || code > kHighestCode || IsSurrogate(code)) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return code;
}

void AppendCharacter(std::string& text, char32_t code) {
    if (code > kHighestCode || IsSurrogate(code)) code = kReplacementCharacter;
    size_t length = kMaxLength;
    while (code < kLowestCode[length]) --length;

    for (size_t left = length; left-- > 0;) {
        // The first byte carries as many ones as the sequence has bytes, and each later byte
        // carries one. E9 needs two bytes, which come out as C3 and A9.
        const size_t ones = length == 1 ? 0 : (left + 1 == length ? length : 1);
        const char32_t payload = (code >> (left * kBitsPerContinuation)) & (0x7FU >> ones);
        text += static_cast<char>(~(0xFFU >> ones) | payload);
    }
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

// Returns a view into the same memory. A count of 0 or less gives an empty one.
std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Engine
