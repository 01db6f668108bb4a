/*
 * Gives the game its default context and lets numbers and booleans travel as text. `Default`
 * builds the context on first use and keeps it in the runtime's `DefaultContexts`, and `Reset`
 * merely points away from it. The typed getters and setters rest on the virtual `GetString`,
 * `SetString` and `Contains`, so a new kind of context gets them without code of its own.
 */
#include "events/saving/SerializationContext.h"

#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PrefsStore.h"
#include "events/saving/DataAssetContext.h"
#include "events/saving/PrefsStoreContext.h"
#include "events/saving/PrioritySerializationContext.h"
#include "events/settings/GlobalSettings.h"

namespace Serialization {
namespace {

/// Early versions put this before every key. An install that was saved so goes on that way.
constexpr std::string_view kOldPrefix = "Zizu6";
// What the key `app_version` becomes under the old prefix. Its presence alone marks such an
// install, and the value is not looked at.
constexpr std::string_view kOldInstallKey = "Zizu6_app_version";

// `all` owns the contexts that were ever built and `current` points to one of them, or is null
// when the next `Default` has to build. Nothing is erased from `all`, which is what keeps
// references good after a `Reset`.
struct DefaultContexts {
    SerializationContext* current = nullptr;
    std::vector<std::unique_ptr<SerializationContext>> all;
};

// The name "InitialBoard" gives "Saves/InitialBoard". An empty name gives an empty path, which
// still goes to the `DataAssetContext`.
std::string InitialSavePath() {
    const std::string& name = Settings::GlobalSettings::Get().InitialSaveName;
    if (!name.empty()) return "Saves/" + name;
    Log::Message("Initial save name is null or empty");
    return {};
}

std::unique_ptr<SerializationContext> BuildDefault() {
    const std::string path = InitialSavePath();
    std::vector<std::unique_ptr<SerializationContext>> contexts;
    // The store has to come first: what the player has saved then hides the same key of the
    // initial save.
    contexts.push_back(std::make_unique<PrefsStoreContext>(PrefsStore::HasKey(kOldInstallKey) ? kOldPrefix : ""));
    contexts.push_back(std::make_unique<DataAssetContext>(path));
    return std::make_unique<PrioritySerializationContext>(std::move(contexts));
}

}  // namespace

SerializationContext& SerializationContext::Default() {
    auto& contexts = Runtime::Get<DefaultContexts>();
    // `BuildDefault` finishes before anything is stored, so when it throws, `current` stays null
    // and the next call tries again.
    if (!contexts.current) contexts.current = contexts.all.emplace_back(BuildDefault()).get();
    return *contexts.current;
}

void SerializationContext::Reset() {
    Runtime::Get<DefaultContexts>().current = nullptr;
}

template <class Number>
Number SerializationContext::GetNumber(std::string_view key, Number fallback) const {
    // A missing key reads as an empty text here. `Contains` is asked only after parsing has
    // failed, to tell a damaged value, which is logged, from one that was never set, which is not.
    const std::string text = GetString(key);
    if (const auto number = ParseNumber<Number>(text)) return *number;
    // A damaged save, which must not end the game: the key's reader goes on as if it had never been saved.
    if (Contains(key)) {
        Log::Warning("The saved '{}' is no number that fits: '{}'. It counts as {}.", key, text, fallback);
    }
    return fallback;
}

int32_t SerializationContext::GetInt(std::string_view key, int32_t fallback) const {
    return GetNumber<int32_t>(key, fallback);
}

int64_t SerializationContext::GetLong(std::string_view key, int64_t fallback) const {
    return GetNumber<int64_t>(key, fallback);
}

void SerializationContext::SetLong(std::string_view key, int64_t value) {
    // The digits live in a buffer inside `text`, so the view that is passed on is good only for
    // this call.
    const fmt::format_int text(value);
    SetString(key, {text.data(), text.size()});
}

bool SerializationContext::GetBool(std::string_view key, bool fallback) const {
    // The -1 also stands for a missing or unreadable number, so these end in `fallback` as a
    // stored negative does: 0 is false, 2 is true, -3 gives `fallback`.
    const int32_t value = GetInt(key, -1);
    return value < 0 ? fallback : value != 0;
}

}  // namespace Serialization
