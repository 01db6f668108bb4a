#pragma once

namespace Engine {

class Display;
class Host;

/// Plays `host` in real time in the display's window, until the application quits. Throws `ContentError` when a frame
/// meets faulty content.
void RunMainLoop(Host& host, const Display& display);

}  // namespace Engine
