#pragma once

/// The end of the program, as the game asks for it.
namespace reef::Application {

inline bool quitRequested = false;

/// The loop ends after this frame.
inline void Quit() { quitRequested = true; }

}  // namespace reef::Application
