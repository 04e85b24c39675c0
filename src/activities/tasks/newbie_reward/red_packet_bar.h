#pragma once

#include <cstdint>

namespace reef::NewbieReward {

/// What a bar of the red packets has to say, in the order in which the model is asked.
enum class BarState {
    Unknown,   ///< no info yet: the bar keeps its template's look
    Finished,  ///< every draw of every room is taken
    UsedUp,    ///< this room's are, and the next room has more
    Ready,     ///< a draw waits for a tap
    Shooting,  ///< coins are still to be spent
};

BarState GetBarState();

/// Shots still needed at the own cannon's multiple, as a bar counts them when it is made.
void CountShotsAtOwnCannon();

/// One second of a bar's countdown: whole seconds left at the last tick, or false once a check has found a whole second
/// gone beyond the end, which ends the red packets on the client.
bool CountDown(int64_t& localLeftTime);

/// Opens the main window, as a tap on either bar does.
void OpenMainWindow();

}  // namespace reef::NewbieReward
