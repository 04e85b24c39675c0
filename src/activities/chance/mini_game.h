#pragma once

#include <map>
#include <vector>

namespace reef {
struct MsgMiniGameInfo;
struct MsgMiniGameStart;
}  // namespace reef

/// The cards that bosses drop, and the game that one of them has started.
namespace reef::MiniGame {

inline constexpr int mId1 = 8101;  ///< the mermaid's coins
inline constexpr int mId2 = 8201;  ///< the chests and the wheel

inline int level = 0;
inline int roomId = 0;
inline int cardNum = 0;             ///< held at this table
inline std::map<int, int> cardDic;  ///< the same by room

// The own game.
inline int cardId = 0;
inline int multi = 0;
inline std::vector<int> reward1;
inline int reward2 = 0;

void SetMiniGameInfo(const MsgMiniGameInfo& msg);
/// Takes only a successful start of the own seat.
void MiniGameStart(const MsgMiniGameStart& msg);

/// A press of the card spends it at once, before the server has answered.
void SpendCard();
/// The server refused a start: the card that its press spent comes back, and the dock shows it again.
void RestoreCard();

}  // namespace reef::MiniGame
