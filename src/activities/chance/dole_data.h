#pragma once

#include "activities/protocol/dole.h"
#include "engine/scene/scene_object.h"

/// The discount packs for a player who is out of coins, each with a reel that adds to it.
namespace reef::DoleData {

inline Shared<const MsgDoleUpdate> info;
inline Shared<const MsgDoleReel> reels;
inline std::optional<MsgDoleUpdate::GiftInfo> buyGift;  ///< the pack just bought
inline Shared<const MsgDoleLottery> win;
/// The wallet hold that keeps the header at its old gold from the pack's delivery until the reel's own hold takes over.
inline int purchaseHold = 0;
inline int showType = 0;  ///< not 0 when the offer came outside the lobby and has yet to be shown

/// Whether an offer's end lies ahead.
bool IsRunning();
/// Builds the pack's reel under `parent`, in place of the one there. Reel values that have not arrived are asked for;
/// "dole_reels" says when to build again.
void SetReel(ObjectRef parent, const MsgDoleUpdate::GiftInfo& pack);

}  // namespace reef::DoleData
