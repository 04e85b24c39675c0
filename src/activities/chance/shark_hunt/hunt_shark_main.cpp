// The shark's tab: the prizes that a hit may bring, the shark's hit points, and the hit of one or ten torpedoes, which
// the server decides and the shark plays out before the rewards are shown.

#include <algorithm>

#include "activities/chance/shark_hunt/hunt_shark_views.h"
#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/activity_events.h"
#include "core/events/chance_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "ui/notices/common_tips.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

namespace Hunt = ActivityHuntShark;

constexpr char kStateRequest[] = "enterCNYDefend";
constexpr char kBillion[] = "最高1亿";
constexpr char kSlotEffect[] = "ui_icon_public00";

/// "20261225" gives "12" and "25"; a shorter text gives nothing.
std::optional<std::pair<std::string, std::string>> MonthAndDay(const std::string& stamp) {
    // Eight characters are the least that fill both pairs; substr would throw if its start lay
    // past the end.
    if (stamp.size() < 8) return std::nullopt;
    return std::pair{stamp.substr(4, 2), stamp.substr(6, 2)};
}

}  // namespace

REEF_COMPONENT(HuntSharkMain);

void HuntSharkMain::Describe(Members<HuntSharkMain>& m) {
    m.Base<Component>();
    REEF_FIELDS(HuntSharkMain, pointers, img, date, slider, progress, shark, btnAttack1, btnAttack10);
    m.Method("Init", &HuntSharkMain::Init);
    m.Method("OnBtnHit1", &HuntSharkMain::OnBtnHit1);
    m.Method("OnBtnHit10", &HuntSharkMain::OnBtnHit10);
    m.Method("OnHitFinish", &HuntSharkMain::OnHitFinish);
}

void HuntSharkMain::OnEnable() {
    Hear(Events::EVT_UPDATE_NEW_YEAR_DATA, &HuntSharkMain::ShowHitPoints);
    Hear(Events::EVT_ACTIVITY_UNLOCK, &HuntSharkMain::OnUnlock);
    // Shows the current figures at once instead of waiting for the next update event.
    ShowHitPoints();
}

// HuntShark calls this when the tab is made with data at hand and again whenever new data comes,
// so it must bear being run repeatedly on the same slots.
void HuntSharkMain::Init(const Json& data) {
    const std::vector<Json> prizes =
        data.Get("show_rewards").IsArray() ? data.Get("show_rewards").Elements() : std::vector<Json>{};
    // The main picture is the first prize's; without prizes there is none to show.
    img->Object().SetActive(!prizes.empty());
    if (!prizes.empty()) HuntSharkViews::SetWebSprite(prizes.front().String("icon_cdn"), *img);

    const auto start = MonthAndDay(data.String("startTime")), end = MonthAndDay(data.String("endData"));
    // Both stamps must be long enough; if either is too short, the whole date stays empty rather
    // than half filled.
    Hunt::date = start && end
                     ? Config::StrFormat("string_huodongshijianX", start->first, start->second, end->first, end->second)
                     : "";
    date->SetText(Hunt::date);

    // Each slot shows one prize; slots beyond the list stay empty, and prizes beyond the slots are left out.
    for (size_t slot = 0; slot < pointers.size(); ++slot) {
        pointers[slot]->Object().SetActive(slot < prizes.size());
        if (slot < prizes.size()) ShowPrize(slot, prizes[slot]);
    }
    ShowHitPoints();
}

void HuntSharkMain::ShowPrize(size_t slot, const Json& prize) {
    ActivityTipsPointer& tip = *pointers[slot];
    tip.title = prize.String("tips_name");
    tip.desc = Strings::Replace(prize.String("tips_detail"), "|", "\n");
    // The slot's tip, its icon and its effect share one object, and the caption is that object's
    // first child, if it has one.
    const ObjectRef cell = tip.Object();
    const Ref<Image> icon = cell->GetComponent<Image>();
    const ObjectRef caption = cell->ChildCount() > 0 ? cell->Child(0) : ObjectRef{};
    const Ref<Text> text = caption ? caption->GetComponent<Text>() : Ref<Text>{};
    const std::string subscript = prize.String("subscript");
    // The match is exact. This one caption is replaced by a local picture with the text emptied;
    // any other takes the web picture and is shown as text.
    if (subscript == kBillion) {
        icon->SetSprite(Asset::LoadSprite("atlas_activity_hunt_shark", "txt_1billion"));
        if (text) text->SetText("");
    } else {
        HuntSharkViews::SetWebSprite(prize.String("icon_cdn"), *icon);
        if (text) text->SetText(subscript);
    }
    // Init may run again on the same cell, so the effect is loaded only where no child of that
    // name is found.
    if (prize.Bool("show_effects") && !cell->Find(kSlotEffect)) Asset::LoadPrefab(cell, "effect", kSlotEffect);
}

void HuntSharkMain::ShowHitPoints() {
    // Without full hit points the division below would be by zero, and 0 / 0 would hand the slider
    // a NaN.
    if (Hunt::fullHp == 0) {
        slider->SetValueWithoutNotify(0);
        progress->SetText("0/0");
        return;
    }
    slider->SetValueWithoutNotify(static_cast<float>(Hunt::currHp) / static_cast<float>(Hunt::fullHp));
    progress->SetText(Format("{0}/{1}", Hunt::currHp, Hunt::fullHp));
}

void HuntSharkMain::OnBtnHit1() { Hit(1, *btnAttack1); }
void HuntSharkMain::OnBtnHit10() { Hit(10, *btnAttack10); }

void HuntSharkMain::Hit(int times, Button& button) {
    if (Hunt::torpedo < times) {
        UIPopup::Load(HuntSharkViews::kBundle, "get_torpedo", true);
        return;
    }
    // Kept for OnHit, which has only this to tell one torpedo from ten when the server's answer
    // comes.
    Hunt::hitCount = times;
    NetSender::HuntShark(times);
    // Only the pressed button goes off here. Both come back with EVT_ACTIVITY_UNLOCK, which the
    // shark sends after the rewards or when it is disabled.
    button.SetInteractable(false);
}

// The same request goes by the table's channel while a game is being played and by the lobby's
// otherwise.
void HuntSharkMain::OnHitFinish() { NetSender::SendTableMsg(Game::playing ? "table_call2" : "game", kStateRequest); }

void HuntSharkMain::OnUnlock() {
    btnAttack1->SetInteractable(true);
    btnAttack10->SetInteractable(true);
}

REEF_COMPONENT(HuntSharkMainShark);

void HuntSharkMainShark::Describe(Members<HuntSharkMainShark>& m) {
    m.Base<Component>();
    REEF_FIELDS(HuntSharkMainShark, shark, animator, txtDamage);
    m.Method("HitAnim", &HuntSharkMainShark::HitAnim);
}

void HuntSharkMainShark::OnEnable() {
    Hear(Events::EVT_RUN_BEAST_ACTION, &HuntSharkMainShark::OnHit);
    Hear(Events::EVT_UPDATE_NEW_YEAR_DATA, &HuntSharkMainShark::ShowIdle);
    Hear(Events::LOTTERY_REWARD_ANI_FINISH, [] { NetSender::SendTableMsg("game", kStateRequest); });
}

void HuntSharkMainShark::OnDisable() {
    ListeningComponent::OnDisable();
    // Leaving the tab in the middle of a hit can keep HitOver from reaching its own unlock, so the
    // lock is lifted here too.
    EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
}

bool HuntSharkMainShark::Wounded() const {
    // Strictly below half: 499 of 1000 counts as wounded, 500 does not. With both at 0 the shark
    // is unhurt.
    return static_cast<float>(Hunt::currHp) < static_cast<float>(Hunt::fullHp) * 0.5f;
}

void HuntSharkMainShark::ShowIdle() { shark->SetAnimation(0, Wounded() ? "2" : "1", true); }

// The number of torpedoes picks the animation and the sound, but the number of rewards sets the
// pace: one reward is shown after 2.2 seconds, otherwise after 2.7. The shark turns a second
// earlier, at 1.2 or 1.7.
void HuntSharkMainShark::OnHit(const Args& args) {
    constexpr float kOneReward = 2.2f, kMoreRewards = 2.7f, kTurnAhead = 1;
    auto items = args.Get<std::vector<MsgGiftItem>>(0);
    const int damage = args.Int(1);
    // The bonus is optional: a missing or null third argument gives a null pointer, which HitOver
    // passes on as an empty optional.
    auto bonus = args.Count() > 2 && !args[2].IsNull() ? args.Get<Shared<MsgArtifactAddition>>(2) : nullptr;
    const bool single = Hunt::hitCount == 1;
    // Widened before the sign is changed, because negating the lowest int would overflow. A damage
    // of 300 shows as -300.
    txtDamage->SetText(std::to_string(-int64_t{damage}));
    const float delay = items.size() == 1 ? kOneReward : kMoreRewards;
    animator->Play(single ? "hunt_shark_1" : "hunt_shark_10");
    CallAfter(delay - kTurnAhead, &HuntSharkMainShark::HitAnim);
    StartRoutine(HitOver(std::move(items), std::move(bonus), delay));
    Audio::PlayEffect(single ? "torpedo_small" : "torpedo_big");
    EventCenter::Trigger(Events::EVT_ACTIVITY_LOCK);
}

void HuntSharkMainShark::HitAnim() {
    // The turn is played once from the pose that fits the hit points at this moment, and "3" is
    // queued to loop after it until ShowIdle replaces it.
    shark->SetAnimation(0, Wounded() ? "2zhuan3" : "1zhuan3", false);
    shark->AddAnimation(0, "3", true);
}

// The rewards are taken by value, so that they live in the routine's own frame: it resumes long
// after OnHit has returned, when references to its locals would dangle.
Routine HuntSharkMainShark::HitOver(std::vector<MsgGiftItem> items, Shared<MsgArtifactAddition> artifactAddition,
                                    float delay) {
    co_await Seconds(delay);
    animator->Play("init");
    std::optional<MsgArtifactAddition> bonus;
    if (artifactAddition) bonus = *artifactAddition;
    GameReward::ShowReward(items, bonus, true);
    EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
}

}  // namespace reef
