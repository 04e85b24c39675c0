/*
 * Shows a page of rewards with the announcer's line, a chip for doubled items and an optional
 * bonus line. ShowCells fills the cells and calls back after each one, which is where voice and
 * chip are decided. Items that do not fit wait until this popup closes and then open in a new one
 * through GameReward.
 */
#include "ui/rewards/game_reward_view.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/audio/audio.h"
#include "engine/widgets/text.h"
#include "ui/rewards/game_reward.h"

namespace reef {
namespace {

// What gives a bonus; anything else is a wing.
constexpr int kTreasureBowl = 3555, kAllPrivileges = 959595;

/// The announcer's lines, each outranking those before it.
enum Voice { kSilent, kSpecial, kCannon, kGift, kArtifact };
// Indexed by Voice, so both lists must keep the same order. The empty entry for kSilent is never
// played.
constexpr std::string_view kVoiceLines[] = {"", "maristel_activity_draw", "maristel_activity_paotai",
                                            "maristel_activity_chibang", "maristel_activity_shenqi"};

// The icon's prefix decides first; an item with no matching prefix, or without a config row, is
// judged by its id.
Voice VoiceOf(int id) {
    if (const auto item = Config::GetItem(id)) {
        if (item->icon.starts_with("icon_sq")) return kArtifact;
        if (item->icon.starts_with("icon_lihe")) return kGift;
        if (item->icon.starts_with("icon_paotai")) return kCannon;
    }
    return (id >= ItemId::LASER1 && id <= ItemId::NBOMB) || id == ItemId::LASER5 ? kSpecial : kSilent;
}

}  // namespace

REEF_COMPONENT(GameRewardView);

void GameRewardView::Describe(Members<GameRewardView>& m) {
    m.Base<CountdownRewardView>();
    REEF_FIELDS(GameRewardView, doubelChip);
    m.Method("ShowReward", &GameRewardView::ShowReward);
}

void GameRewardView::ShowReward(const std::vector<MsgGiftItem>& items, const std::optional<MsgArtifactAddition>& bonus,
                                bool isPlaySound) {
    Voice voice = kSilent;
    ShowCells(items, true, [&](const MsgGiftItem& item) {
        if (item.isDouble) doubelChip->SetActive(true);
        // The rank never drops within a page: after a gift (3), a cannon (2) leaves it at 3.
        voice = std::max(voice, VoiceOf(item._id));
        if (voice != kSilent && Game::isMrxAudioOpen && isPlaySound) Audio::PlayEffect(kVoiceLines[voice]);
    });
    if (bonus && bonus->ratio != 0) ShowBonus(*bonus);
    Audio::PlayEffect("reward");
}

void GameRewardView::ShowBonus(const MsgArtifactAddition& bonus) {
    const char* key = bonus.itemId == kTreasureBowl    ? "string_shenqijubaopenshengxiao"
                      : bonus.itemId == kAllPrivileges ? "string_zongjinbijiachengshengxiao"
                                                       : "string_shenqichibangshengxiao";
    artifactImg->SetActive(true);
    artifactAdd->SetText(Config::StrFormat(key, bonus.ratio));
}

// With the default arguments, later pages carry no bonus line. The layout is chosen anew: of 12
// items, the last two open in the one-row popup.
void GameRewardView::ShowNextPage(const std::vector<MsgGiftItem>& items) { GameReward::ShowReward(items); }

}  // namespace reef
