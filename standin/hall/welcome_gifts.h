#pragma once

namespace reef::standin {

/// Whether the lobby greets a player with the day's sign-in and offers a newcomer the three-day gift.
bool WelcomeGifts();

}  // namespace reef::standin
