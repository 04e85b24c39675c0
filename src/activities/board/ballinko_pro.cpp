// The Pro board: the shared replay, three gauges fed by the reward pins, and the big prize's extra balls.

#include "activities/board/ballinko.h"
#include "activities/board/ballinko_board.h"
#include "activities/board/ballinko_parts.h"
#include "activities/protocol/pinball.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/utils/conversions.h"
#include "engine/base/log.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/activities.h"

namespace reef {
namespace {

constexpr float kGaugeMove = 0.25f, kShowGaugesAfter = 4;
// During a big prize the board grows to 1.5, settles at 1.1 while the extra balls fall, and
// returns to 1 in `BigPrizeEnd`.
constexpr float kZoom = 1.1f, kBigZoom = 1.5f, kLockScale = 0.4f;
// These must agree with the layer numbers inside `BallinkoProCenter::PlayBallEffect`, which picks
// the sound by them.
constexpr int kLayerA = 0, kLayerB = 1, kLayerC = 2;

}  // namespace

void BallinkoPro::Describe(Members<BallinkoPro>& m) {
    m.Base<BallinkoBoard>();
    REEF_FIELDS(BallinkoPro, reward1, reward2, labReward1, labReward2, ball1Lock, ball2Lock, center, ballinkoBall1,
                ballinkoBall2, ballinkoBall3, arrow);
    m.Method("InitView", &BallinkoPro::InitView);
    m.Method("OnBtnTab", &BallinkoPro::OnBtnTab);
    m.Method("OnEvtBallinkoEnd", &BallinkoPro::OnEvtBallinkoEnd);
    m.Method("AutoPlayBallPath", &BallinkoPro::AutoPlayBallPath);
}

std::string BallinkoPro::AbbrWan(int64_t n) { return BallinkoNumbers::AbbrWan(n); }
std::string BallinkoPro::AbbrWanInt(int64_t n) { return BallinkoNumbers::AbbrWanInt(n); }
std::string BallinkoPro::AbbrWanStatic(int64_t n, int decimals) { return BallinkoNumbers::AbbrWanStatic(n, decimals); }
std::string BallinkoPro::AbbrWanADDN(int64_t n) { return BallinkoNumbers::AbbrWanADDN(n); }

void BallinkoPro::OnWake() {
    Ballinko::isSocketReconnect = true;
    BallinkoBoard::OnWake();
    Audio::PlayEffect("activity_free_coin_effect");
    Audio::PlayEffect("activity_ballinkoheatt_inter");
}

// The start event carries the track of the shot and sets the replay going, while a purchase only
// refreshes the number of balls.
void BallinkoPro::OnEnable() {
    Hear(Events::EVT_BALLINKO_START, &BallinkoPro::OnStartReplay);
    Hear(Events::EVT_BALLINKO_BUY_RESULT, [this] {
        if (textBall) textBall->SetText(std::to_string(Ballinko::ballNumPro));
    });
}

// The extra balls are clones placed under the main ball's parent, so a board closed in the middle
// of a big prize clears them itself.
void BallinkoPro::OnDestroy() {
    for (const ObjectRef& extra : balls) {
        if (extra) Destroy(*extra);
    }
}

// Copies the model's counts into the board's own, which then grow hit by hit during the replay.
// Calling this in the middle of a shot would replace the hits counted so far with the model's.
void BallinkoPro::InitView() {
    maxBall1 = static_cast<float>(Ballinko::ballAMaxHit);
    maxBall2 = static_cast<float>(Ballinko::ballBMaxHit);
    maxBall3 = static_cast<float>(Ballinko::ballCMaxHit);
    ball1Hit = Ballinko::ballAHit;
    ball2Hit = Ballinko::ballBHit;
    ball3Hit = Ballinko::ballCHit;
    ShowBucketValues(Ballinko::bucketsPro, &BallinkoNumbers::AbbrWanADDN);
    if (ballinkoBall1) ballinkoBall1->ShowPro(ball1Hit, kGaugeMove);
    if (ballinkoBall2) ballinkoBall2->ShowPro(ball2Hit, kGaugeMove);
    if (ballinkoBall3) ballinkoBall3->ShowPro(ball3Hit, kGaugeMove);
    ShowReward(reward1, labReward1, Ballinko::rewardA);
    ShowReward(reward2, labReward2, Ballinko::rewardB);
    if (textBall) textBall->SetText(std::to_string(Ballinko::ballNumPro));
    if (textGold) textGold->SetText(AbbrWan(Ballinko::chipNumPro));
    // The base from which the next shot's chips are counted up; it must match the number just
    // written to the label.
    lastChipNum = Ballinko::chipNumPro;
    if (ball1Lock) ball1Lock->Object().SetLocalScale(kLockScale);
    if (ball2Lock) ball2Lock->Object().SetLocalScale(kLockScale);
    // A repeated call first drops the pending one, so the gauges are redrawn once, 4 seconds after
    // the latest.
    CancelCall(&BallinkoPro::ShowGauges);
    CallAfter(kShowGaugesAfter, &BallinkoPro::ShowGauges);
}

/// A prize that the model lacks keeps what the template shows.
void BallinkoPro::ShowReward(const Ref<Image>& icon, const Ref<Text>& label, const std::optional<MsgCommonItem>& item) {
    if (!item) return;
    if (label) label->SetText(std::to_string(item->itemCount));
    if (const auto sprite = BallinkoRewardIcon(item->itemId); sprite && icon) icon->SetSprite(sprite);
}

// Uses the board's counts at the time it runs, so hits made since `InitView` are included. Each
// centre layer then gets its full or its stopped state, and only the full one sounds: with 4 hits
// of 4, gauge A plays "a_ballinko_heat_sp01" with sound, with 3 of 4 the stop state in silence.
void BallinkoPro::ShowGauges() {
    if (arrow) arrow->SetActive(true);
    if (ballinkoBall1) ballinkoBall1->ShowPro(ball1Hit, kGaugeMove);
    if (ballinkoBall2) ballinkoBall2->ShowPro(ball2Hit, kGaugeMove);
    if (ballinkoBall3) ballinkoBall3->ShowPro(ball3Hit, kGaugeMove);
    if (!center) return;
    const bool fullA = ball1Hit >= Ballinko::ballAMaxHit, fullB = ball2Hit >= Ballinko::ballBMaxHit;
    const bool fullC = ball3Hit >= Ballinko::ballCMaxHit;
    center->PlayBallEffect(fullA ? "a_ballinko_heat_sp01" : "a_ballinko_heat_sp01_stop", kLayerA, fullA);
    center->PlayBallEffect(fullB ? "a_ballinko_heat_sp02" : "a_ballinko_heat_sp02_stop", kLayerB, fullB);
    center->PlayBallEffect(fullC ? "a_ballinko_heat_sp03_1" : "a_ballinko_heat_sp03_stop", kLayerC, fullC);
}

void BallinkoPro::OnBtnTab(int slot) {
    // The arrow goes only when `Launch` reports success; a press that it turns down leaves the
    // arrow in place.
    if (Launch(slot, &NetSender::SendBallInkoHeatPro) && arrow) arrow->SetActive(false);
}

void BallinkoPro::OnStartReplay(const Args& args) {
    CancelShotCheck();
    // The last ball of a paid game lowers the flag that `OnWake` raised.
    if (Ballinko::gameTypePro == Ballinko::kPaidGame && Ballinko::ballNumPro == 0) Ballinko::isSocketReconnect = false;
    BeginReplay(Ballinko::beginBucketPro, args.Get<MsgBallinkoProReward>(0).path);
    if (textBall) textBall->SetText(std::to_string(Ballinko::ballNumPro));
}

// Plays the track stored as an asset in place of one from a start event. It does nothing when the
// asset is missing or a ball is already moving.
void BallinkoPro::AutoPlayBallPath() {
    // The content holds text alone, so the asset keeps its track as the wire does, in Base64.
    const std::optional<std::string> text = Asset::LoadByte("ball_path");
    if (!text || isMoving) return;
    frame = 0;
    BeginReplay(Ballinko::beginBucketPro, Utils::DecodeBase64(Strings::Trim(*text)));
}

// One step per fixed tick, either for the main ball or for all the extra ones. The frame advances
// after the step, so a ball's position and its hits are read at the same index.
void BallinkoPro::FixedUpdate() {
    if (!isUpdate) return;
    isUpdateBigPrize ? StepBigPrize() : StepMainBall();
    ++frame;
}

void BallinkoPro::StepMainBall() {
    // Without a ball object the shot counts as ended on its first step, so the landing and the
    // chips still follow.
    const bool ended = ball ? ballTrack.Place(*ball, frame) : true;
    // The hit is handled before the end of the shot: one on the final frame can still fill gauge
    // C, and `AfterShot` must find `isBigPrize` already set.
    if (const CollisionEvent* hit = ballTrack.HitAt(frame)) Hit(*hit);
    if (!ended) return;
    PlayLanding(Ballinko::endBucketPro);
    EndOfShot();
}

// Serves the main ball and the extra ones alike, so extra balls go on feeding the same counts and
// gauges.
void BallinkoPro::Hit(const CollisionEvent& hit) {
    // The server may name a pin or a kind that this board lacks: such a hit is left out.
    const ObjectRef pin = Pin(hit.BallIndex);
    if (!pin) return Log::Warning("a pinball hit pin {}, which the board lacks", hit.BallIndex);
    switch (hit.BallType) {
        case EFixedBallType::White:
            Audio::PlayEffect("activity_ballinkoheat_bounce_se");
            return ShowEffect(pin, "ui_danzhu_hit");
        case EFixedBallType::RewardA:
            return CountRewardHit(ball1Hit, maxBall1, Ballinko::lastAHit, ballinkoBall1, "a_ballinko_heat_sp01",
                                  kLayerA);
        case EFixedBallType::RewardB:
            return CountRewardHit(ball2Hit, maxBall2, Ballinko::lastBHit, ballinkoBall2, "a_ballinko_heat_sp02",
                                  kLayerB);
        case EFixedBallType::RewardC:
            Audio::PlayEffect("activity_ballinkoheat_bounce_middle");
            // The count runs on past the maximum, but only hits up to it move the gauge and play
            // the centre. With a maximum of 8, the eighth hit sets `isBigPrize`; a ninth only
            // raises the count stored in `lastCHit`.
            ++ball3Hit;
            if (ball3Hit <= maxBall3) {
                // Once set, the flag stays through later hits until `BigPrizeTransition` takes it.
                isBigPrize = isBigPrize || ball3Hit == maxBall3;
                if (ballinkoBall3) ballinkoBall3->ShowPro(ball3Hit, kGaugeMove);
                if (center) center->PlayBallEffect("a_ballinko_heat_sp03", kLayerC, true);
            }
            Ballinko::lastCHit = ball3Hit;
            return;
    }
    Log::Warning("a pinball hit a pin of kind {}, which the board lacks", static_cast<int>(hit.BallType));
}

// Shared by gauges A and B; `hits` and `last` are references to the board's count and the model's
// copy. With a maximum of 4, the third hit moves the liquid, the fourth also plays the full
// effect, and a fifth makes only the bounce sound, so the effect is not repeated.
void BallinkoPro::CountRewardHit(int& hits, float most, int& last, const Ref<BallinkoGauge>& gauge,
                                 std::string_view full, int layer) {
    Audio::PlayEffect("activity_ballinkoheat_bounce_se");
    ++hits;
    if (hits <= most) {
        if (gauge) gauge->ShowPro(hits, kGaugeMove);
        Audio::PlayEffect("activity_ballinkoheat_bounce_side");
        if (hits == most && center) center->PlayBallEffect(full, layer, true);
    }
    // Written for hits beyond the maximum too; the unlock panel compares this value with the
    // maximum to choose its tip.
    last = hits;
}

void BallinkoPro::EndOfShot() {
    // The counter's target is the old total plus this shot's chips, and `AfterShot` later adds the
    // same amount to `lastChipNum`. With 500 before and 120 won, the target is 620 and the next
    // shot starts from 620; change one sum and the other must follow.
    EndShot(Ballinko::endBucketPro, BallinkoNumbers::kProRoll, lastChipNum + Ballinko::rewardChipPro,
            [this] { AfterShot(); });
}

void BallinkoPro::AfterShot() {
    lastChipNum += Ballinko::rewardChipPro;
    // The big prize goes before the check for remaining balls, so a last ball that wins one does
    // not announce the reward until `BigPrizeEnd`.
    if (isBigPrize) return BigPrizeTransition();
    FreeBoard();
}

// Gives the board back for the next shot, or reports the end of the game when no balls are left.
void BallinkoPro::FreeBoard() {
    if (Ballinko::ballNumPro == 0) return BallsUsedUp();
    isMoving = false;
    if (arrow) arrow->SetActive(true);
}

void BallinkoPro::BallsUsedUp() {
    // The board is released before the event, so its listeners find it no longer moving.
    isMoving = false;
    if (arrow) arrow->SetActive(true);
    EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
}

void BallinkoPro::BigPrizeTransition() {
    // Cleared before anything can return, or the next ordinary shot would start this transition
    // again.
    isBigPrize = false;
    // A big prize whose balls never came is finished as the shot that it followed, whose chips are counted.
    if (!ReadBigPrize()) {
        Log::Warning("a big prize came without its balls");
        return FreeBoard();
    }
    // Actions still running on the board could pull its scale against the zoom below.
    StopAllActions(Object());
    // The steps add up to 5.6 seconds: 0.1 of waiting, 1 to zoom in, 2 with the finish effect, 1
    // to zoom back, 0.5 until the start slots light up and 1 more until the balls drop. The balls
    // were read beforehand, so the last step only has to start them.
    RunAction(
        Object(),
        GAction::Sequence(
            GAction::DelayTime(0.1f), GAction::ScaleTo(1, kBigZoom),
            GAction::CallFunc(this,
                              [this] {
                                  if (center) center->PlayBallEffect("a_ballinko_heat_sp03_finish", kLayerC, true);
                                  // This timer runs beside the sequence, which does not wait for
                                  // it. It fires 4.1 seconds after the start, just as the zoom
                                  // back to 1.1 ends.
                                  CallAfter(3, [this] {
                                      if (center) center->PlayBallEffect("a_ballinko_heat_sp03_1", kLayerC, true);
                                  });
                              }),
            GAction::DelayTime(2), GAction::ScaleTo(1, kZoom), GAction::DelayTime(0.5f),
            GAction::CallFunc(this,
                              [this] {
                                  // Slots come from the model, so one outside the board's buttons,
                                  // or with its button unset, is passed over.
                                  for (const int slot : Ballinko::ballCStart) {
                                      if (slot >= 0 && slot < std::ssize(ballinkoButtons) && ballinkoButtons[slot])
                                          ballinkoButtons[slot]->PlayEffectSelect();
                                  }
                                  // The clones take over from here; the main ball had to stay
                                  // until now because it was their template.
                                  if (ball) ball->SetActive(false);
                              }),
            GAction::DelayTime(1), GAction::CallFunc(this, &BallinkoPro::DropExtraBalls)));
}

// Builds one replay and one hidden clone per path, in the same order, so that index i means the
// same ball in `ballTracks`, `balls` and `ballCEnd`. Clones of an earlier prize go first. False
// means that there are no paths or no ball to copy.
bool BallinkoPro::ReadBigPrize() {
    for (const ObjectRef& extra : balls) {
        if (extra) Destroy(*extra);
    }
    balls.clear();
    ballTracks.clear();
    if (Ballinko::ballCPath.empty() || !ball) return false;
    for (const std::string& path : Ballinko::ballCPath) {
        BallReplay& replay = ballTracks.emplace_back();
        try {
            replay.Load(path);
        } catch (const Error& error) {
            // A broken track keeps its entry and still gets a clone, since dropping it would shift
            // the indices of those after it. If the load left no positions, the ball counts as
            // landed on frame 0 and the round can still finish.
            Log::Warning("a big prize's track is broken: {}", error.what());
        }
        const ObjectRef copy = Clone(*ball, ball->Parent());
        copy->SetActive(false);
        balls.push_back(copy);
    }
    return true;
}

void BallinkoPro::DropExtraBalls() {
    frame = 0;
    ballCount = 0;
    // Both flags are needed: one lets `FixedUpdate` step at all, the other sends it to the extra
    // balls.
    isUpdate = isUpdateBigPrize = true;
}

void BallinkoPro::StepBigPrize() {
    // The flag in the condition ends the loop right after the last landing. `BigPrizeEnd` empties
    // `balls`, so another pass would index an empty list.
    for (int i = 0; i < std::ssize(ballTracks) && isUpdateBigPrize; ++i) {
        const BallReplay& replay = ballTracks[i];
        const int length = static_cast<int>(replay.track.TrackPositions.size());
        if (!balls[i]) continue;
        if (frame < length) {
            // Clones stay hidden until their first frame is due, then appear and are moved.
            if (!balls[i]->ActiveSelf()) balls[i]->SetActive(true);
            replay.Place(*balls[i], frame);
        }
        // A ball's hits listed past its own landing still show while the others fall.
        if (const CollisionEvent* hit = replay.HitAt(frame)) Hit(*hit);
        // Equality makes each ball land once: a track of 120 positions is placed on frames 0 to
        // 119 and lands on frame 120; later frames skip the landing.
        if (frame != length) continue;
        PlayLanding(Ballinko::endBucketPro);
        ++ballCount;
        balls[i]->SetActive(false);
        // -1 stands for a ball whose bucket the model does not list.
        const int bucket = i < std::ssize(Ballinko::ballCEnd) ? Ballinko::ballCEnd[i] : -1;
        if (ballCount < std::ssize(ballTracks)) {
            ShowLanding(bucket);
        } else {
            // Stepping stops before the closing sequence begins, and the last ball's bucket is
            // shown by that sequence instead of here.
            isUpdate = isUpdateBigPrize = false;
            BigPrizeEnd(i);
        }
    }
}

// `ball` is the index of the extra ball that landed last and hides the member of the same name.
void BallinkoPro::BigPrizeEnd(int ball) {
    const int bucket = ball < std::ssize(Ballinko::ballCEnd) ? Ballinko::ballCEnd[ball] : -1;
    // The list is emptied before the clones are destroyed, so `OnDestroy` finds none of them left.
    for (const ObjectRef& extra : std::exchange(balls, {})) {
        if (extra) Destroy(*extra);
    }
    // Read once, so that the extra pause and the reward event below rest on the same answer.
    const bool ballsLeft = Ballinko::ballNumPro > 0;
    // The buttons are reset before the last bucket is shown. The counter then rolls from the last
    // total to the model's own one, not by adding a reward: from 620 to 1000 if the model says
    // 1000.
    std::vector<ActionPtr> steps{GAction::CallFunc(this, [this] { PlayAll(&BallinkoButton::SetDefault); }),
                                 GAction::CallFunc(this, [this, bucket] { ShowLanding(bucket); }),
                                 GAction::ScaleTo(1, 1), GAction::DelayTime(0.5f), GAction::CallFunc(this, [this] {
                                     BallinkoNumbers::RollCounter(BallinkoNumbers::kProRoll, kRollDelay, textGold,
                                                                  lastChipNum, Ballinko::chipNumPro, kRollValues);
                                     // Brings the board's base back in line with the model, so the
                                     // next shot adds to the full total.
                                     lastChipNum = Ballinko::chipNumPro;
                                 })};
    // With no balls left, one more second passes between the start of the roll and the reward
    // event.
    if (!ballsLeft) steps.push_back(GAction::DelayTime(1));
    steps.push_back(GAction::CallFunc(this, [this, ballsLeft] {
        if (!ballsLeft) EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
        // The board counts as moving through the whole prize, from the first shot to this point,
        // which keeps `AutoPlayBallPath` from starting another track over it.
        isMoving = false;
        if (arrow) arrow->SetActive(true);
    }));
    RunAction(Object(), GAction::Sequence(steps));
}

REEF_COMPONENT(BallinkoPro);

}  // namespace reef
