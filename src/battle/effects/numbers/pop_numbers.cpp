/*
 * Shows amounts as text that swells, rises and fades before its object is destroyed. The gold
 * number reads its fields when it starts, so `gold`, `pt` and `seatId` have to be set by then. A
 * boss's loss is shown by calling Play instead, and it first has to win a place from the shared
 * `lossPlaces`.
 */
#include "battle/effects/numbers/pop_numbers.h"

#include "battle/effects/effect_support.h"
#include "core/actions/action.h"
#include "engine/base/random.h"
#include "engine/text/format.h"
#include "engine/widgets/text.h"
#include "player/me.h"

namespace reef {
namespace {

Effects::NumberPlaces lossPlaces;

}  // namespace

REEF_COMPONENT(GameEffectGoldNum);

void GameEffectGoldNum::Describe(Members<GameEffectGoldNum>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectGoldNum, gold_text, pt, seatId, gold);
}

void GameEffectGoldNum::OnStart() {
    constexpr float kBeat = 0.12f, kLifeSeconds = 2.2f, kLargest = 1.5f, kRise = 40, kLastRise = 10;
    SceneObject& label = gold_text->Object();
    label.SetLocalScale({0.1f, 0.1f, 1});
    gold_text->SetFont(Asset::LoadFnt(Effects::IsOwnSeat(seatId) ? "fnt01" : "fnt05"));
    gold_text->SetText(Format("+{0}", gold));
    // Font and text come first because the label itself is passed in. The call gets the largest
    // scale and the whole rise of 50, so it covers the later course as well as the first moment.
    label.SetLocalPosition(Effects::KeepLabelInField(*gold_text, pt, kLargest, kRise + kLastRise));
    const ActionPtr pop =
        GAction::Sequence(GAction::ScaleTo(kBeat, kLargest), GAction::ScaleTo(kBeat, 0.9f), GAction::ScaleTo(kBeat, 1));
    // The first spawn lasts 1 s, although its pop ends after 0.36 s, and the second lasts 0.5 s.
    // The label therefore removes itself at 1.5 s, ahead of the object's end at 2.2 s.
    RunAction(label, GAction::Sequence(GAction::Spawn(GAction::MoveBy(1, {0, kRise}), pop),
                                       GAction::Spawn(GAction::MoveBy(0.5f, {0, kLastRise}), GAction::FadeTo(0.25f, 0)),
                                       GAction::RemoveSelf()));
    Destroy(Object(), kLifeSeconds);
}

REEF_COMPONENT(GameEffectBeastLoseHp);

void GameEffectBeastLoseHp::Describe(Members<GameEffectBeastLoseHp>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectBeastLoseHp, hp);
    m.Method("Play", &GameEffectBeastLoseHp::Play);
}

void GameEffectBeastLoseHp::Play(Vec2 fishPos, int64_t loseHp, int64_t userId) {
    constexpr int kScatter = 50;
    // A number keeps to its column until it is gone, so that none rises through another.
    constexpr float kLargest = 1.5f, kRise = 100, kLifeSeconds = 1;
    const Vec2 at = fishPos + Vec2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
    Object().SetLocalPosition(at);
    if (userId != Me::userId) hp->SetFont(Asset::LoadFnt("fnt_monster_yellow"));
    hp->SetText(Format("-{0}", loseHp));
    const Vec2 half = Vec2(hp->PreferredWidth(), hp->PreferredHeight()) * (kLargest / 2);
    // Text of 100 by 40 has a `half` of 75 by 30 at its largest, so the box runs from y - 30 to y
    // + 130. If the place is refused, the object goes at once and this loss is not shown.
    if (!lossPlaces.Take({at - half, at + half + Vec2{0, kRise}}, kLifeSeconds)) return Destroy(Object());
    const ActionPtr rise =
        GAction::Spawn(GAction::Sequence(GAction::ScaleTo(0.1f, kLargest), GAction::ScaleTo(0.3f, 1)),
                       GAction::MoveBy(kLifeSeconds, {0, kRise}),
                       GAction::Sequence(GAction::DelayTime(0.8f), GAction::FadeTo(0.2f, 0)));
    RunAction(hp->Object(), GAction::Sequence(GAction::FadeTo(0.001f, 1), rise, GAction::RemoveSelf()));
    Destroy(Object(), kLifeSeconds);
}

}  // namespace reef
