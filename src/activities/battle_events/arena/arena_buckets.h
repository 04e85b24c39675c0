#pragma once

#include <vector>

#include "activities/protocol/arena_records.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// A card of the day's ranking: one bucket of ranks with its prize and who stands there. Today's cards and
/// yesterday's differ only in where the standing comes from.
class ArenaBucketCell : public Component {
public:
    static void Describe(Members<ArenaBucketCell>& m);

    /// The bucket's last rank by cell index, 0 for the three top places.
    static int LastRank(int index);

    ObjectRef top3;
    Ref<Text> textRank, textScore, cellName, textNum;
    Ref<Image> icon, rewardIcon;

protected:
    void Fill(int index, const std::vector<MsgArenaInfo::RkLst>& standing);
};

/// Today's, from the player's arena state.
class ArenaYestCell final : public ArenaBucketCell {
public:
    static void Describe(Members<ArenaYestCell>& m);
    void SetData(int index);

    int tag = 0;  ///< the bucket's last rank
};

/// Yesterday's, from the standing that came with the window.
class ArenaMainCell final : public ArenaBucketCell {
public:
    static void Describe(Members<ArenaMainCell>& m);
    void SetData(int index, const MsgArenaYstd& record) { Fill(index, record.rkLst); }
};

}  // namespace reef
