// The lobby's start film: the hall's data says that there is one, and under which device preference the client marks
// it as seen. The client plays it on a device that has not seen it.

#include "engine/base/settings.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

const Setting kStartFilm{"standin.start_film", "true", "Show a device that has not seen it the lobby's start film"};

constexpr std::string_view kSeenPreference = "start_film_seen";

void AddStartFilm(Link&, int gameId, Json& gdata) {
    if (gameId == kHallGameId)
        gdata.Set("show_ad_video", kStartFilm.Flag() ? 1 : 0).Set("show_video_name", kSeenPreference);
}

const OnGameData kStartFilmData{&AddStartFilm};

}  // namespace
}  // namespace reef::standin
