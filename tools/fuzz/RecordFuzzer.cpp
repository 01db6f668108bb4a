// Feeds the readers of saved records whatever bytes libFuzzer makes, in the running game with its shipped content, as
// a launch reads a save. The first byte chooses the record; the rest is its text. A record that is read is placed on
// the board, written again and read back, which must give the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "economy/levels/LevelData.h"
#include "economy/orders/Order.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "events/bus/GlobalEventManager.h"
#include "events/records/BoardEvents.h"
#include "events/saving/JsonSerialization.h"
#include "items/instance/ItemInstance.h"
#include "items/instance/ItemManager.h"
#include "playtest/Session.h"

namespace {

using namespace Engine;
using BoardManagement::ItemInstance;
using Serialization::JsonSerialization;

/// Long enough for the loader and the board's first load.
constexpr double kSecondsToTheBoard = 10;

enum class Record : uint8_t { Item, Items, Orders, Levels, Count };

struct Game {
    Game() {
        HostOptions options = App::GameOptions();
        options.contentFolder = SOURCE_FOLDER "/content";
        options.builtFolder = ASSETS_FOLDER;
        options.dataFolder = data.Path();
        options.unixMilliseconds = 0;
        session.emplace(options);
        session->Wait(kSecondsToTheBoard);
        // From here on, as the session would keep every line for a script to take.
        sink.emplace([](LogLevel, std::string_view) {});
    }

    TemporaryFolder data;
    std::optional<Playtest::Session> session;
    /// The game's log would drown libFuzzer's own.
    std::optional<ScopedLogSink> sink;
};

Game* g_Game = nullptr;

void Require(bool condition) {
    if (!condition) std::abort();
}

/// Writing what was read and reading that again comes to the same text.
template <class T>
void CheckRoundTrip(const T& record) {
    const std::string text = JsonSerialization::Serialize(record);
    Require(JsonSerialization::Serialize(JsonSerialization::Deserialize<T>(text)) == text);
}

void CheckRoundTrip(const std::shared_ptr<ItemInstance>& item) {
    if (item) CheckRoundTrip(std::vector{item});
}

/// As the board does with a slot's record: the item comes to life on a free slot, and then leaves it.
void Place(const std::shared_ptr<ItemInstance>& item) {
    if (!item || !item->Template()) return;
    const auto request = BoardManagement::RequestEmptySlotEvent::Get(nullptr).SendGlobal(Events::Channel::kBoard);
    if (request->result != Events::EventResult::Success || !request->emptySlot) return;
    BoardManagement::ItemManager::CreateItemJson(request->emptySlot, item);
    // What coming to life set in motion runs its course.
    g_Game->session->Step();
    if (!item->IsDestroyed() && item->GetSlot()) BoardManagement::ItemManager::DestroyItem(item);
}

template <class T>
void Read(std::string_view text) {
    const auto record = JsonSerialization::Deserialize<T>(text);
    CheckRoundTrip(record);
    if constexpr (std::is_same_v<T, std::shared_ptr<ItemInstance>>) {
        Place(record);
    } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<ItemInstance>>>) {
        for (const auto& item : record) Place(item);
    } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<Orders::Order>>>) {
        for (const auto& order : record) {
            if (order) order->IsValid();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    g_Game = new Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<Record>(data[0] % static_cast<uint8_t>(Record::Count));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (kind) {
            case Record::Item: Read<std::shared_ptr<ItemInstance>>(text); break;
            case Record::Items: Read<std::vector<std::shared_ptr<ItemInstance>>>(text); break;
            case Record::Orders: Read<std::vector<std::shared_ptr<Orders::Order>>>(text); break;
            case Record::Levels: Read<std::vector<LevelProgression::LevelData>>(text); break;
            case Record::Count: break;
        }
    } catch (const std::exception&) {
        // The game catches these where it reads a save, logs them and goes on without the record.
    }
    return 0;
}
