#include "app/Game.h"

#include "board/BoardTypes.h"
#include "economy/EconomyTypes.h"
#include "engine/device/Folders.h"
#include "engine/scene/SceneManager.h"
#include "events/EventTypes.h"
#include "framework/FrameworkTypes.h"
#include "items/ItemTypes.h"
#include "rooms/RoomTypes.h"
#include "shell/ShellTypes.h"

namespace App {
namespace {

constexpr int kFirstScene = 0;

/// Each layer above the engine adds its classes here, the lowest first.
void RegisterTypes(Engine::TypeRegistry& types) {
    OrrinCommon::RegisterFrameworkTypes(types);
    Events::RegisterEventTypes(types);
    BoardManagement::RegisterItemTypes(types);
    Core::RegisterShellTypes(types);
    BoardManagement::RegisterBoardTypes(types);
    ResourceManagement::RegisterEconomyTypes(types);
    Rooms::RegisterRoomTypes(types);
}

}  // namespace

Engine::HostOptions GameOptions() {
    const std::filesystem::path home = Engine::ProgramFolder().parent_path();
    return {.version = DEMITASSE_VERSION,
            // In a build folder this is a link, and a complaint about content should name the file to be edited.
            .contentFolder = std::filesystem::weakly_canonical(home / "content"),
            .builtFolder = home / "assets",
            .registerTypes = RegisterTypes};
}

Game::Game(const Engine::HostOptions& options, const Core::BuildSettings& settings) : Host(options) {
    Core::BuildSettings::Set(settings);
    Engine::SceneManager::Get().LoadScene(kFirstScene);
}

}  // namespace App
