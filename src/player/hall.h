#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef {

struct MsgNewActivityUpdate;

/// The server's switches for the lobby.
namespace Hall {

inline std::string pearl_res = "peal";  ///< the look of the pearl gift's drops
inline std::string notice_url;          ///< a web address, or a path among the game's own files
inline bool show_troy = false;          ///< chooses the lobby's layout
inline bool is_new_cannon = true;       ///< chooses the cannon screens
inline int is_show_live = 0;            ///< only 1 shows the live-stream dock
inline std::vector<std::string> activities;

/// Takes the list of open activities when the record has one.
void SetActivity(const MsgNewActivityUpdate& update);
bool HasActivity(std::string_view name);

}  // namespace Hall
}  // namespace reef
