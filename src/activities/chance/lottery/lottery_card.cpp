// A card of the bonus lottery: tapped to pick it, flipped to show its prize, and, once won, flown to the own seat.

#include "activities/chance/lottery/lottery_card.h"

#include "activities/chance/lottery.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/lottery.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/share/rating.h"
#include "player/wallet.h"
#include "ui/windows/ui_popup.h"

namespace reef {

namespace LotteryPrizes {

void FillNames() {
    // The whole map is assigned, so calling this again for each new window leaves no duplicates.
    // Two ids, 103 and 104, share one name. Until the first call the map is empty and NameOf finds
    // nothing.
    _nameDic = {{"101", "string_jinbi"},     {"102", "string_zuanshi"},     {"103", "string_xunzhang"},
                {"104", "string_xunzhang"},  {"3106", "string_jiguang1"},   {"3107", "string_jiguang2"},
                {"3108", "string_jiguang3"}, {"3109", "string_jiguang4"},   {"3104", "string_kuangbao"},
                {"3110", "string_hedan"},    {"3126", "string_chaojihedan"}};
}

std::string NameOf(int itemId) {
    // An id that is not in the map gives an empty name, so the prize still shows its number and
    // icon.
    const auto found = _nameDic.find(std::to_string(itemId));
    return found == _nameDic.end() ? std::string() : Config::Str(found->second);
}

void Show(Text& num, Text& name, Image& icon, int grade, std::string_view prize, bool shortNumber) {
    constexpr int kShortFrom = 6;  // digits
    const int64_t count = Config::GetLotteryPrizeNum(grade, prize);
    num.SetText(shortNumber ? Utils::MoneyFormat(count, kShortFrom) : Utils::GetGainNumberString(count));
    name.SetText(NameOf(Config::GetLotterPrize(grade, prize)));
    icon.SetSprite(Asset::LoadSprite("atlas_icon", Config::GetLotteryPrizeIcon(grade, prize)));
}

}  // namespace LotteryPrizes

void LotteryCard::Describe(Members<LotteryCard>& m) {
    REEF_FIELDS(LotteryCard, cardIndex, ani, num, icon, pName, cardBtn, isTouch);
    m.Method("OnBtnCard", &LotteryCard::OnBtnCard);
    m.Method("SetCardData", &LotteryCard::SetCardData);
}

void LotteryCard::OnBtnCard() {
    // isTouch is true while the card is locked, as Lock sets it; a tap then does nothing. An
    // unlocked card does not flip itself: it only sends its index, and the listening window
    // decides what follows.
    if (isTouch) return;
    EventCenter::Trigger(Events::EVT_LOTTERY_CARD_BTN, {cardIndex});
}

void LotteryCard::SetCardButtonInfo(int grade, std::string_view prize) {
    LotteryPrizes::Show(*num, *pName, *icon, grade, prize);
}

void LotteryCard::ShowCardFlip(bool picked) {
    ani->Play(picked ? "lottery_card_flip_select" : "lottery_card_flip_other");
    Audio::PlayEffect(picked ? "lottery_card_flip_select" : "lottery_card_flip");
}

void LotteryCard::SetCardData(int grade, std::string_view prize) {
    // The flying card must not be tapped any more, so its button is removed; a card without one is
    // accepted.
    if (cardBtn) Destroy(*cardBtn);
    const std::string iconName = Config::GetLotteryPrizeIcon(grade, prize);
    LotteryPrizes::Show(*num, *pName, *icon, grade, prize, true);
    // The bomb plays this sound in every case, a laser only while Game::isMrxAudioOpen is set.
    if (iconName == "icon_bomb" || (Game::isMrxAudioOpen && iconName.starts_with("icon_laser")))
        Audio::PlayEffect("maristel_draw");
    ani->Play("lottery_card_fly");

    constexpr float kShown = 2, kFlight = 0.5f, kAfter = 3;
    // The target is worked out once, before the wait, and is not followed if the seat changes
    // during it.
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
    // The card stays for 2 seconds, calls Fly, then shrinks and moves to the seat together in 0.5
    // seconds. Land follows 3 seconds later, so the object lives about 5.5 seconds in all. It has
    // to outlast the window that created it, since these steps run on the card itself.
    RunAction(Object(), GAction::Sequence(GAction::DelayTime(kShown), GAction::CallFunc(this, &LotteryCard::Fly),
                                          GAction::Spawn(GAction::ScaleTo(kFlight, 0, 0, 1),
                                                         GAction::MoveTo(kFlight, seat)->Ease(EaseType::QuadIn)),
                                          GAction::DelayTime(kAfter), GAction::CallFunc(this, &LotteryCard::Land)));
}

// The window's closing has normally credited the prize already; a second release changes nothing.
void LotteryCard::Fly() {
    EventCenter::Trigger(PropertyEvents::event_add_property, {LotteryPrizes::evtId});
    Audio::PlayEffect("lottery_card_fly");
}

void LotteryCard::Land() {
    // The rating prompt waits for this moment, so it does not cover the flight. A source of None
    // skips it, and the card is destroyed either way.
    if (Rating::source > Rating::Source::None) UIPopup::Load("ui_rating", "rating", false);
    Destroy(Object());
}

REEF_COMPONENT(LotteryCard);

}  // namespace reef
