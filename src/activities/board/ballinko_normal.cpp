// The plain board: the shared replay with every hit alike, and buckets dressed by their class.

#include "activities/board/ballinko.h"
#include "activities/board/ballinko_board.h"
#include "activities/board/ballinko_parts.h"
#include "activities/protocol/pinball.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/activities.h"

namespace reef {

void BallinkoNormal::Describe(Members<BallinkoNormal>& m) {
    m.Base<BallinkoBoard>();
    m.Method("OnBtnTab", &BallinkoNormal::OnBtnTab);
}

std::string BallinkoNormal::AbbrWan(int64_t n) { return BallinkoNumbers::PlainAbbrWan(n); }

void BallinkoNormal::OnEnable() { Hear(Events::EVT_BALLINKO_START, &BallinkoNormal::OnStartReplay); }

void BallinkoNormal::OnDisable() {
    // This override takes the place of the base's OnDisable, which therefore has to be called by
    // name.
    ListeningComponent::OnDisable();
    // Ends the effect that OnStart began, so it does not play on after the board is gone.
    Audio::StopEffect("activity_free_coin_effect");
}

void BallinkoNormal::OnStart() {
    BuildPinList();
    ShowBucketValues(Ballinko::buckets, &BallinkoNormal::AbbrWanADDN);
    // Bucket 1 has class 2, so it gets the decoration "ui_bottom_common_low" and the sprite
    // "ballinko_heat_red_purple".
    for (int i = 0; i < std::ssize(bucketIdx) && i < std::ssize(buckets); ++i) {
        if (!buckets[i]) continue;
        const int kind = bucketIdx[i];
        if (const ObjectRef decoration =
                Asset::LoadPrefab(buckets[i], kBundle, fmt::format("ui_bottom_common_{}", bucketSuffix[kind])))
            decoration->SetLocalPosition(Vec3(0));
        if (const Ref<Image> image = BucketImage(i))
            image->SetSprite(Asset::LoadSprite(kAtlas, fmt::format("ballinko_heat_{}", bucketImgSuffix[kind])));
    }
    if (textBall) textBall->SetText(std::to_string(Ballinko::ballNum));
    if (textGold) textGold->SetText(AbbrWan(Ballinko::chipNum));
    // Matches the label just written, so a first roll starts from the number on screen.
    lastChipNum = Ballinko::chipNum;
    Audio::PlayEffect("activity_free_coin_effect");
    Audio::PlayEffect("activity_ballinkoheatt_inter");
}

void BallinkoNormal::OnBtnTab(int slot) {
    // Taken only when a shot really starts. A refused press during a shot must not move the
    // counter's starting point, because chipNum may already hold the new total.
    if (Launch(slot, &NetSender::SendBallInkoHeat)) lastChipNum = Ballinko::chipNum;
}

void BallinkoNormal::OnStartReplay(const Args& args) {
    // Only the path comes from the event. The buckets and the ball count are read from the shared
    // state, which has to be up to date before the event fires.
    BeginReplay(Ballinko::beginBucket, args.Get<MsgBallinkoReward>(0).path);
    if (textBall) textBall->SetText(std::to_string(Ballinko::ballNum));
}

void BallinkoNormal::FixedUpdate() {
    if (!isUpdate) return;
    // A missing ball counts as ended, so the shot still finishes and the board does not stay
    // locked.
    const bool ended = ball ? ballTrack.Place(*ball, frame) : true;
    // Looked up on the ending step too, so a hit listed for that frame still shows. A hit on a pin
    // that the board lacks is silent.
    if (const CollisionEvent* hit = ballTrack.HitAt(frame); hit && Pin(hit->BallIndex)) {
        Audio::PlayEffect("activity_ballinkoheat_bounce_se");
        ShowEffect(Pin(hit->BallIndex), "ui_danzhu_hit");
    }
    if (ended) {
        PlayLanding(Ballinko::endBucket);
        // Clears isUpdate through EndShot, so this branch runs once for each replay.
        EndOfShot();
    }
    ++frame;
}

void BallinkoNormal::EndOfShot() {
    EndShot(Ballinko::endBucket, BallinkoNumbers::kPlainRoll, Ballinko::chipNum, [this] {
        // Frees the board before the event, so whatever listens finds it ready for a launch.
        isMoving = false;
        if (Ballinko::ballNum == 0) EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
    });
}

REEF_COMPONENT(BallinkoNormal);

}  // namespace reef
