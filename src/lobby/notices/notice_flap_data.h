#pragma once

#include <cstdint>

/// The notices that the server wants shown on entering the lobby.
namespace reef::NoticeFlapData {

inline bool isInitFlap = false;  ///< the next reply is the first of this visit to the lobby
inline bool needFlapFace = false;
inline int noticeCount = 0;
inline int64_t FlapUserId = 0;  ///< kept for the hot-update module

/// Takes the server's word, and announces the first of a visit.
void SetNoticeInfo(bool needed, int count);

}  // namespace reef::NoticeFlapData
