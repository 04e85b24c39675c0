// The catalogue's entries that show money.

#include "battle/effects/coins/coin_flights.h"
#include "battle/effects/coins/coin_showers.h"
#include "battle/effects/effect_support.h"
#include "battle/effects/game_effect.h"
#include "battle/effects/numbers/pop_numbers.h"
#include "battle/effects/settle_box.h"
#include "battle/effects/shows/big_shows.h"
#include "battle/effects/shows/centre_stage.h"
#include "battle/effects/shows/float_turntable.h"
#include "battle/effects/shows/seat_banners.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/protocol/game.h"
#include "config/fish.h"
#include "config/item_id.h"
#include "core/audio/audio.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

// The longest that each effect's credit is held back.
constexpr float kFlightCredit = 2.5f, kPieCredit = 3, kScrollCredit = 3, kTurntableCredit = 12, kFloatCredit = 15;

/// The money of one effect.
struct Winnings {
    int seatId;
    int64_t gold;
    // When false the effect is only shown: no credit is booked.
    bool isPropertyChange;
    // Zero when the win has no reward box.
    int boxId;

    /// Books the credit, which its timer applies; with a reward box, the effect's end claims that. Gives the credit.
    int Book(SceneObject& effect, float seconds) const {
        // An id of 0 means that nothing was booked, either because the money is for show or
        // because the seat is another player's.
        const int evtId = isPropertyChange ? Effects::BookCredit(seatId, seconds, gold, ItemId::kGold) : 0;
        // The box does not depend on `isPropertyChange`: a show that books nothing still claims it
        // for the own seat, with a credit id of 0.
        if (boxId > 0 && Effects::IsOwnSeat(seatId)) GameEffectSettleBox::Create(effect, boxId, evtId);
        return evtId;
    }

    /// For a show of varying length: its end commits the credit, reward box or none.
    int BookUntilEnd(SceneObject& effect, float seconds) const {
        // When nothing is booked no settle box is made either, even if `boxId` is set.
        if (!isPropertyChange || !Effects::IsOwnSeat(seatId)) return 0;
        const int evtId = Effects::BookCredit(seatId, seconds, gold, ItemId::kGold);
        // Made even when `boxId` is 0, unlike in `Book`, because here it is the box's settling
        // that commits the credit. The seconds passed to `BookCredit` are the limit if the show
        // runs long.
        GameEffectSettleBox::Create(effect, boxId, evtId);
        return evtId;
    }
};

// The loaders look the seat and the fish up first, so that a bad one leaves no half-made effect behind.

template <class Flight>
Ref<Flight> LoadFlight(SceneObject& parent, std::string_view name, int seatId, const Config::Fish& fish, Vec2 fishPos,
                       bool isRecovery) {
    const Vec2 muzzle = Effects::FirePosition(seatId);
    const Ref<Flight> flight = Effects::Load<Flight>(parent, name);
    if (!flight) return nullptr;
    flight->ptFrom = fishPos;
    // The target is the muzzle even without `isRecovery`; the flag is handed on below, and the
    // flight has to act on it.
    flight->ptTo = muzzle;
    flight->fishValue = static_cast<int>(fish.fishValue);
    flight->fishType = fish.fishType;
    flight->seatId = seatId;
    flight->goldDelayTime = 0;
    flight->isRecovery = isRecovery;
    return flight;
}

// Shares the loader with the real flight but has no `Winnings`, so it can neither book gold nor
// claim a box.
template <class Flight>
void PlayFake(SceneObject& parent, std::string_view name, int seatId, int fishResId, Vec2 fishPos, bool isRecovery,
              bool isRoundGain) {
    const auto fish = Config::GetFish(fishResId);
    const Ref<Flight> flight = LoadFlight<Flight>(parent, name, seatId, *fish, fishPos, isRecovery);
    if (!flight) return;
    flight->fishScore = fish->score;
    flight->isRoundGain = isRoundGain;
    // Comes last, so that it finds the score and the round-gain flag filled in as well as what
    // `LoadFlight` sets.
    flight->Init();
}

// Gives the pie back so that a caller can still change its timing, as `GoldPieNodelay` does. If
// the template is missing nothing is booked.
Ref<GameEffectGoldPie> PlayPie(SceneObject& parent, Vec2 fishPos, const Winnings& won) {
    const Vec2 muzzle = Effects::FirePosition(won.seatId);
    const auto pie = Effects::Load<GameEffectGoldPie>(parent, "gold_pie");
    if (!pie) return nullptr;
    pie->ptFrom = fishPos;
    pie->ptTo = muzzle;
    pie->goldDelayTime = 0;
    pie->evtId = won.Book(pie->Object(), kPieCredit);
    return pie;
}

// Books nothing itself, since its two users hold the credit differently: the scroll for 3 seconds
// by timer, the turntable until its end or for 12 at most.
template <class Banner>
Ref<Banner> LoadBanner(SceneObject& parent, std::string_view name, int fishId, int fishResId, const Winnings& won) {
    const Vec2 muzzle = Effects::FirePosition(won.seatId);
    const Ref<Banner> banner = Effects::Load<Banner>(parent, name);
    if (!banner) return nullptr;
    banner->pt = muzzle;
    banner->seatId = won.seatId;
    banner->fishId = fishId;
    banner->fishResId = fishResId;
    banner->gold = won.gold;
    return banner;
}

void PlayFloat(SceneObject& parent, std::string_view name, int fishId, int fishResId, Vec2 fishPos,
               const Winnings& won) {
    const Vec2 muzzle = Effects::FirePosition(won.seatId);
    // Copied before the template is loaded, so that a fish without configuration fails while there
    // is still nothing on the screen.
    std::vector<int> tiers = Config::GetFish(fishResId)->scoreMultiples;
    const auto show = Effects::Load<GameEffectFloatTurntable>(parent, name);
    if (!show) return;
    const Ref<BattleWorld> world = BattleWorld::Current();
    // The fish may have left the world already; then `fishGo` stays unset and the show has only
    // `fishPos` to go by.
    if (const Ref<FishView> view = world ? world->GetFishByFishId(fishId) : nullptr) show->fishGo = view->Object();
    show->ptFrom = fishPos;
    show->ptTo = muzzle;
    show->scoresConfig = std::move(tiers);
    show->fishId = fishId;
    show->seatId = won.seatId;
    show->gold = won.gold;
    // The id is not kept in the show, because the settle box made here already holds it.
    won.BookUntilEnd(show->Object(), kFloatCredit);
}

}  // namespace

void GameEffect::GoldFly(int seatId, int fishResId, Vec2 fishPos, int64_t gold, int weaponId, bool isPropertyChange,
                         bool isRecovery, int boxId) {
    const auto fish = Config::GetFish(fishResId);
    const auto flight = LoadFlight<GameEffectGoldFly>(Object(), "gold_fly", seatId, *fish, fishPos, isRecovery);
    if (!flight) return;
    flight->gold = gold;
    // The lowest entry by position, not by value: a list of 50, 100, 200 gives 50, and an empty
    // list gives 0.
    flight->basicScoreConfig = fish->scoreMultiples.empty() ? 0 : fish->scoreMultiples.front();
    flight->weaponId = weaponId;
    // Runs before the booking, so `evtId` is not yet filled in while the flight sets itself up.
    flight->Init();
    flight->evtId = Winnings{seatId, gold, isPropertyChange, boxId}.Book(flight->Object(), kFlightCredit);
}

void GameEffect::GoldFlyFake(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain) {
    PlayFake<GameEffectGoldFlyFake>(Object(), "gold_fly_fake", seatId, fishResId, fishPos, isRecovery, isRoundGain);
}

void GameEffect::GoldFlyFakeNoNumber(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain) {
    PlayFake<GameEffectGoldFlyFakeNoNumber>(Object(), "gold_fly_nonumber", seatId, fishResId, fishPos, isRecovery,
                                            isRoundGain);
}

// The unnamed flag is `isRecovery`: the pie flies to the muzzle whatever the caller passes.
void GameEffect::GoldPie(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool, int boxId) {
    PlayPie(Object(), fishPos, {seatId, gold, isPropertyChange, boxId});
}

void GameEffect::GoldPieNodelay(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool, int boxId) {
    // Null when the template is missing, and then there is no delay to clear.
    if (const auto pie = PlayPie(Object(), fishPos, {seatId, gold, isPropertyChange, boxId})) pie->runDelayTime = 0;
}

// The fish's position and `isRecovery` are accepted but not used; the scroll is placed by the
// seat's muzzle.
void GameEffect::GoldScroll(int seatId, Vec2, int fishId, int fishResId, int64_t gold, bool isPropertyChange, bool,
                            int boxId) {
    const Winnings won{seatId, gold, isPropertyChange, boxId};
    const auto scroll = LoadBanner<GameEffectGoldScroll>(Object(), "gold_scroll", fishId, fishResId, won);
    if (!scroll) return;
    // The first sibling is drawn first, so the scroll lies beneath every other child of the
    // catalogue, not just the turntable.
    if (goTurntable) scroll->Object().SetAsFirstSibling();
    // The id is dropped because the scroll has no use for it: the timer applies the credit.
    won.Book(scroll->Object(), kScrollCredit);
}

void GameEffect::GoldTurntable(int seatId, int fishId, int fishResId, int64_t gold, int weaponId, bool isPropertyChange,
                               bool, Vec2, int boxId) {
    const Winnings won{seatId, gold, isPropertyChange, boxId};
    std::vector<int> tiers = Config::GetFish(fishResId)->scoreMultiples;
    const auto turntable = LoadBanner<GameEffectTurntable>(Object(), "gold_turntable", fishId, fishResId, won);
    if (!turntable) return;
    turntable->weaponId = weaponId;
    turntable->scoresConfig = std::move(tiers);
    // Stays 0 for another seat or a win that is only for show.
    turntable->evtId = won.BookUntilEnd(turntable->Object(), kTurntableCredit);
    // A newer turntable takes the place of the older one here, though the older one may still be
    // running.
    goTurntable = turntable->Object();
    if (Effects::IsOwnSeat(seatId)) Audio::PlayEffect("gold_turntable");
}

void GameEffect::FloatScroll(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId) {
    // The `true` asks for a credit, but `BookUntilEnd` still books only for the own seat, so
    // another player's show moves no gold.
    PlayFloat(Object(), "gold_float_number", fishId, fishResId, fishPos, {seatId, gold, true, boxId});
}

void GameEffect::FloatTurntable(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId) {
    PlayFloat(Object(), "gold_float_turntable", fishId, fishResId, fishPos, {seatId, gold, true, boxId});
}

// Only shows the number. Whoever calls it has to see to the gold itself.
void GameEffect::GoldNum(int seatId, Vec2 fishPos, int64_t gold) {
    const auto number = Effects::Load<GameEffectGoldNum>(Object(), "gold_num");
    if (!number) return;
    number->pt = fishPos;
    number->seatId = seatId;
    number->gold = gold;
}

void GameEffect::BigWin(int64_t gain, int evtId, int boxId) {
    // The panel is built inside the callback, so that `CentreStage` can decide when to show it.
    // The callback therefore carries copies of the amounts and may not rely on anything local to
    // this call.
    CentreStage::Take({this, [this, gain, evtId, boxId]() -> ObjectRef {
                           const ObjectRef view = World::FindWithTag("View");
                           // The panel hangs under the object tagged "View" if there is one, or
                           // else under the catalogue.
                           const auto panel = Effects::Load<GameEffectBigwin>(view ? *view : Object(), "gold_bigwin");
                           if (!panel) return nullptr;
                           panel->gain = gain;
                           panel->evtId = evtId;
                           panel->boxId = boxId;
                           if (boxId > 0) GameEffectSettleBox::Create(panel->Object(), boxId, evtId);
                           return panel->Object();
                       }});
    // Stands outside the callback, so in single mode a win without a box is credited even if the
    // panel's template is missing.
    if (boxId == 0 && Game::isSingleMode) Effects::CommitCredit(evtId);
}

}  // namespace reef
