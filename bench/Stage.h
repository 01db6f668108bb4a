#pragma once

#include <cstdint>
#include <string_view>

#include "app/Game.h"
#include "engine/core/TemporaryFolder.h"

namespace Bench {

/// A player's data folder in tests/fixtures, and a moment after it was last written.
struct SavedGame {
    std::string_view fixture;
    int64_t launchTime;
};

/// The player who has finished every room.
inline constexpr SavedGame kFinishedSave{"finished-save", 1'769'540'869'483};

/// A new install of the game, or a saved game, with drawing off, on a simulated clock.
class Stage {
public:
    /// Plays the content of this folder in tests/fixtures, or without one the game's own. With a display, which must
    /// outlive the stage, one frame in each second is drawn on it: enough for every texture that shows for a while to
    /// be uploaded, at a pace at which a software driver can play the whole game.
    explicit Stage(std::string_view fixture = {}, Engine::Display* display = nullptr);
    /// The game's own content on a copy of the saved game.
    explicit Stage(const SavedGame& save);

    /// All that a frame costs before the graphics device takes over, and with a display now and then its drawing too.
    const Engine::DrawList& Frame();
    void Play(double seconds);

    /// A finger's tap on a node, by its path from the name of its scene, or on `slot:N`. Throws when the player could
    /// not touch it now.
    void Tap(std::string_view target);
    /// A finger's drag from one node to another.
    void Drag(std::string_view from, std::string_view to);
    /// A turn of the mouse wheel at a point, and the frame that follows; positive is away from the player.
    void Wheel(Engine::Vec2 at, float notches);
    /// Where a finger would touch the node now. Throws when the player could not touch it.
    static Engine::Vec2 PointOn(std::string_view target);
    /// Plays until the player could touch the node; throws if that takes longer than `seconds`.
    void WaitFor(std::string_view target, double seconds = kPatience);

    /// What a new player does first: the how-to-play panel closed, and the merge and the tap that end the board's
    /// hints, which would keep the finger off everything else.
    void PlayFirstMoves();

    /// The processor time of the slowest frame since the last call, in milliseconds.
    double TakeSlowestFrame();

private:
    static constexpr double kPatience = 20;

    Engine::TemporaryFolder m_DataFolder;
    App::Game m_Game;
    bool m_IsDrawing;
    int m_Frames = 0;
    double m_SlowestFrame = 0;
};

}  // namespace Bench
