/*
 * Fills the cards of the day's ranking from three sources: a fixed table of six buckets gives the
 * look, the config gives the prize, and a standing gives names and scores. Both cell types end in
 * the shared Fill and differ in the standing they pass: the yesterday cell reads the shared
 * Arena::arenaInfo, the main cell is handed a record. One cell index addresses the table, the
 * prize rows and the standing alike, so the order of all three has to agree. Fill needs its scene
 * references bound beforehand.
 */
#include "activities/battle_events/arena/arena_buckets.h"

#include <array>

#include "activities/battle_events/arena.h"
#include "config/arena.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

struct Bucket {
    const char* ranks;  ///< empty for a top place, which shows its medal
    Color name;
    const char* card;
    const char* medal;
    int lastRank;
};

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

const std::array<Bucket, 6> kBuckets{{
    {"", Rgb(184, 86, 37), "arena_lobby_card_yellow", "common_medal_1", 0},
    {"", Rgb(173, 28, 222), "arena_lobby_card_purple", "common_medal_2", 0},
    {"", Rgb(23, 143, 1), "arena_lobby_card_green", "common_medal_3", 0},
    {"4-10", Rgb(11, 122, 214), "arena_lobby_card_blue", nullptr, 10},
    {"11-50", Rgb(11, 122, 214), "arena_lobby_card_blue", nullptr, 50},
    {"51-100", Rgb(11, 122, 214), "arena_lobby_card_blue", nullptr, 100},
}};

/// Below this rank an entry names its player; the others say what score gets one into the bucket.
constexpr int kNamedRanks = 4;

}  // namespace

void ArenaBucketCell::Describe(Members<ArenaBucketCell>& m) {
    REEF_FIELDS(ArenaBucketCell, top3, textRank, textScore, cellName, textNum, icon, rewardIcon);
}

// An index outside the table also gives 0, the same answer as a top place; index 4 gives 50.
int ArenaBucketCell::LastRank(int index) {
    return index >= 0 && index < static_cast<int>(kBuckets.size()) ? kBuckets[index].lastRank : 0;
}

void ArenaBucketCell::Fill(int index, const std::vector<MsgArenaInfo::RkLst>& standing) {
    if (index >= 0 && index < static_cast<int>(kBuckets.size())) {
        const Bucket& bucket = kBuckets[index];
        const bool isTop = bucket.medal != nullptr;
        top3->SetActive(isTop);
        textRank->Object().SetActive(!isTop);
        if (!isTop) textRank->SetText(bucket.ranks);
        if (isTop) {
            if (const auto medal = top3->GetComponent<Image>())
                medal->SetSprite(Asset::LoadSprite("atlas_common", bucket.medal));
        }
        cellName->SetColor(bucket.name);
        icon->SetSprite(Asset::LoadSprite("atlas_arena_lobby", bucket.card));
    }

    // Prize rows count from 1, so cell 0 reads row 1. This stands outside the table's range check,
    // so a cell past the table can still show a prize.
    if (const auto prize = Config::GetArenaReward(index + 1)) {
        if (const auto item = Config::GetItem(prize->reward_type))
            rewardIcon->SetSprite(Asset::LoadSprite("atlas_icon", item->bigIcon));
        textNum->SetText("x" + std::to_string(prize->reward_number));
    }

    // A short standing leaves dashes on the card but keeps its prize: with three entries, index 3
    // stops here, before the lookup below could run out of range.
    if (index < 0 || index >= static_cast<int>(standing.size())) {
        cellName->SetText("--");
        textScore->SetText("--");
        return;
    }
    const MsgArenaInfo::RkLst& entry = standing[index];
    cellName->SetText(entry.rk < kNamedRanks ? entry.nm
                                             : Config::StrFormat("string_arena_bucket_needed", LastRank(index)));
    textScore->SetText(std::to_string(entry.s));
}

void ArenaYestCell::Describe(Members<ArenaYestCell>& m) {
    m.Base<ArenaBucketCell>();
    REEF_FIELDS(ArenaYestCell, tag);
}

void ArenaYestCell::SetData(int index) {
    tag = LastRank(index);
    // An empty list that outlives the call, so Fill can take either list by reference.
    static const std::vector<MsgArenaInfo::RkLst> kNone;
    Fill(index, Arena::arenaInfo ? Arena::arenaInfo->rkLst : kNone);
}

void ArenaMainCell::Describe(Members<ArenaMainCell>& m) { m.Base<ArenaBucketCell>(); }

REEF_COMPONENT(ArenaYestCell);
REEF_COMPONENT(ArenaMainCell);

}  // namespace reef
