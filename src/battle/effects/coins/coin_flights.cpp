#include "battle/effects/coins/coin_flights.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/coins/coin_flock.h"
#include "battle/effects/effect_support.h"
#include "battle/engine/position.h"
#include "config/weapons.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/widgets/text.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kBeat = 1.f / 30;
constexpr float kLingerSeconds = 3.5f;
constexpr int kMostInOneRow = 5;
constexpr int kEmptySeatMultiple = 100000;
/// The largest that a pop makes the label, in multiples.
constexpr float kLargestPop = 1.5f;

/// How long a catch's amount keeps its place: an amount that would cover one still up is left out, while its coins fly
/// all the same and a blast's total shows apart.
constexpr double kAmountSeconds = 2;
Effects::NumberPlaces amountPlaces;

/// The flock that carries the coins of every flight beside `flight`, beneath everything else there: the amounts and
/// the shows stay clear of the coins, and a thousand coins are one renderer rather than hundreds. It goes once the
/// last of them has landed. Nothing when its template is missing.
Ref<CoinFlock> SkyOf(const SceneObject& flight) {
    static Ref<CoinFlock> sky;
    const ObjectRef layer = flight.Parent();
    // One that rests is on its way out.
    if (sky && !sky->Resting() && sky->Object().Parent() == layer) return sky;
    sky = layer ? layer->Find<CoinFlock>("coin_sky") : nullptr;
    if (sky && !sky->Resting()) return sky;
    sky = Effects::Load<CoinFlock>(layer, "coin_sky");
    if (!sky) return nullptr;
    sky->arrivalSound = "gold_fly";
    sky->Object().SetAsFirstSibling();
    return sky;
}

/// Shows the label by `entrance`, holds it and pops it away.
void Pop(SceneObject& label, float multiple, const ActionPtr& entrance) {
    label.SetActive(false);
    label.SetLocalScale(0);
    RunAction(label,
              GAction::Sequence(GAction::DelayTime(0.3f), GAction::Show(), entrance, GAction::DelayTime(1),
                                GAction::ScaleTo(0.1f, 1.2f * multiple), GAction::ScaleTo(0.2f, 0), GAction::Hide()));
}

}  // namespace

void CoinFlight::Describe(Members<CoinFlight>& m) {
    m.Base<Component>();
    REEF_FIELDS(CoinFlight, coin, gold_text, sparkle, ptFrom, ptTo, fishType, fishValue, seatId, weaponId, gold,
                goldDelayTime, speed, isRecovery);
}

int CoinFlight::GetGoldFlyCount(float fishValue) {
    struct Step {
        float above;
        int coins;
    };
    static constexpr Step kSteps[] = {{250, 10}, {150, 8}, {50, 7}, {20, 6}, {12, 5}, {9, 4}, {6, 3}, {3, 2}};
    for (const Step& step : kSteps) {
        if (fishValue > step.above) return step.coins;
    }
    return 1;
}

void CoinFlight::Launch(Rows rows, int64_t amount) {
    constexpr float kHalf = COIN_SIZE / 2;
    const int count = GetGoldFlyCount(static_cast<float>(fishValue));
    const bool twoRows = count > kMostInOneRow;
    const int perRow = twoRows ? (count + 1) / 2 : count;
    const float rowWidth = static_cast<float>(perRow) * COIN_SIZE;

    Vec2 origin = ptFrom + Vec2(kHalf - rowWidth / 2, count >= 7 ? kHalf : COIN_SIZE);
    if (rows == Rows::KeptOnScreen) {
        origin.x = std::max(COIN_SIZE - Position::halfUIWidth, std::min(origin.x, Position::halfUIWidth - rowWidth));
        origin.y = std::max(origin.y, COIN_SIZE - Position::halfUIHeight);
    }
    if (!isRecovery) ptTo = Position::GetBossScorePanelPositionUI();
    const float flightSeconds = glm::distance(ptFrom, ptTo) / speed;

    // Kept from flight to flight, so that its room stays.
    static std::vector<CoinRoute> routes;
    routes.clear();
    for (int i = 0; i < count; ++i) {
        const bool lower = i >= perRow;
        const float column = static_cast<float>(i % perRow);
        const float rowDelay = lower ? static_cast<float>(perRow) * kBeat : 0;
        const Vec2 offset(column * COIN_SIZE + (lower && count % 2 == 1 ? kHalf : 0), 20 - (lower ? COIN_SIZE : 0));
        routes.push_back(CoinRoute(origin + offset, rowDelay + (2 * column + 5) * kBeat)
                             .Hop(8 * kBeat)
                             .Wait(2 * kBeat - rowDelay)
                             .MoveTo(ptTo, flightSeconds, EaseType::QuadIn));
    }
    coin = SkyOf(Object());
    if (coin) coin->Add(routes, Effects::IsOwnSeat(seatId));
    if (sparkle) sparkle->SetLocalPosition(ptFrom);
    if (gold_text && gold > 0) ShowLabel({ptFrom.x, origin.y + (twoRows ? COIN_SIZE : kHalf)}, amount);
    Destroy(Object(), flightSeconds + kLingerSeconds + goldDelayTime);
}

void CoinFlight::ShowLabel(Vec2 at, int64_t amount) {
    gold_text->SetFont(
        Asset::LoadFnt(isRecovery && !Effects::IsOwnSeat(seatId) ? "fnt_turntable_grey" : "fnt_turntable"));
    gold_text->SetText(Utils::GetGainNumberString(amount));
    const float multiple = fishType >= 2 ? 1.2f : 1;
    const Vec2 place = Effects::KeepLabelInField(*gold_text, at, kLargestPop * multiple);
    gold_text->Object().SetLocalPosition(place);
    const Vec2 half = Vec2(gold_text->PreferredWidth(), gold_text->PreferredHeight()) * (multiple / 2);
    if (!amountPlaces.Take({place - half, place + half}, kAmountSeconds)) return;
    if (fishType >= 2) {
        GoldTextFlashHigh(multiple);
    } else {
        GoldTextFlashLow(multiple);
    }
}

void CoinFlight::GoldTextFlashHigh(float multiple) {
    Pop(gold_text->Object(), multiple,
        GAction::Sequence(GAction::ScaleTo(5 * kBeat, kLargestPop * multiple)->Ease(EaseType::QuadOut),
                          GAction::DelayTime(kBeat), GAction::ScaleTo(0.1f, multiple)));
}

void CoinFlight::GoldTextFlashLow(float multiple) {
    Pop(gold_text->Object(), multiple, GAction::ScaleTo(0.2f, multiple)->Ease(EaseType::QuadOut));
}

REEF_COMPONENT(GameEffectGoldFly);

void GameEffectGoldFly::Describe(Members<GameEffectGoldFly>& m) {
    m.Base<CoinFlight>();
    REEF_FIELDS(GameEffectGoldFly, basicScoreConfig, evtId);
    m.Method("Init", &GameEffectGoldFly::Init);
}

int64_t GameEffectGoldFly::GetGoldFishBasicScore() const {
    const auto weapon = Config::GetWeapon(weaponId != 0 ? weaponId : Me::weaponId);
    if (basicScoreConfig == 0 || !weapon) return gold;
    return std::llrint(static_cast<float>(int64_t{weapon->multiple} * basicScoreConfig) * Effects::kPayout);
}

REEF_COMPONENT(GameEffectGoldFlyFake);
REEF_COMPONENT(GameEffectGoldFlyFakeNoNumber);

void GameEffectGoldFlyFake::Describe(Members<GameEffectGoldFlyFake>& m) {
    m.Base<CoinFlight>();
    REEF_FIELDS(GameEffectGoldFlyFake, fishScore, isRoundGain);
    m.Method("Init", &GameEffectGoldFlyFake::Init);
}

void GameEffectGoldFlyFake::InitGoldNumber() {
    gold = int64_t{Effects::SeatMultiple(seatId, kEmptySeatMultiple)} * fishScore;
}

void GameEffectGoldFlyFake::Init() {
    InitGoldNumber();
    Launch(Rows::Free, gold);
    Report();
}

void GameEffectGoldFlyFake::Report() const {
    if (isRoundGain) EventCenter::Trigger(Events::EVT_FAKE_GOLD, {gold});
}

// It has an amount all the same, or the round-gain panel would float "+0".
void GameEffectGoldFlyFakeNoNumber::Init() {
    InitGoldNumber();
    Launch(Rows::KeptOnScreen, gold);
    Report();
}

}  // namespace reef
