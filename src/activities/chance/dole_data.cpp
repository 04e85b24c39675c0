/*
 * Holds the offer's end check and the building of a pack's reel, shared by the offer window and
 * the reel window. A reel is either a finished prefab or a plain one whose slots are filled from
 * the server's values.
 */
#include "activities/chance/dole_data.h"

#include "core/assets/asset.h"
#include "core/utils/number_format.h"
#include "core/utils/server_clock.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"

namespace reef::DoleData {
namespace {

constexpr int kPercentReels = 1;
constexpr int kValueWidth = 5;

// Null both before any values have come and when they lack this level; SetReel answers either case
// with a request.
const MsgDoleReel::ReelInfo* ReelOf(int chargeLevel) {
    if (!reels) return nullptr;
    const auto level = reels->infos.find(chargeLevel);
    return level == reels->infos.end() ? nullptr : &level->second;
}

}  // namespace

// The end is exclusive: at endTime itself the offer is over.
bool IsRunning() { return info && Utils::GetTimeStamp() < info->endTime; }

void SetReel(ObjectRef parent, const MsgDoleUpdate::GiftInfo& pack) {
    // A new offer replaces the reel rather than stacking another on it.
    for (SceneObject* old : parent->Children()) Destroy(*old);
    if (info && info->wheelShowType == kPercentReels) {
        // The percentage reels need no values: a maxMultiple of 3 loads "reel_3" as it is.
        Asset::LoadPrefab(parent, "ui_dole", "reel_" + std::to_string(pack.maxMultiple));
        return;
    }
    const ObjectRef reel = Asset::LoadPrefab(parent, "ui_dole", "reel");
    if (!reel) return;
    const MsgDoleReel::ReelInfo* values = ReelOf(pack.chargeLevel);
    if (!values) {
        NetSender::DoleReels();
        return;  // the slots keep their placeholder until the values come
    }
    const auto& chips = values->chips;
    // Stops at the shorter of slots and values, so surplus slots keep their text and surplus
    // values are dropped.
    for (int i = 0; i < reel->ChildCount() && i < std::ssize(chips); ++i) {
        if (const auto text = reel->Child(i)->GetComponentInChildren<Text>(true))
            text->SetText("+" + Utils::MoneyFormat(chips[static_cast<size_t>(i)], kValueWidth));
    }
}

}  // namespace reef::DoleData
