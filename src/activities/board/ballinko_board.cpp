// The pinball boards replay the server's shots: one recorded position each fixed step, the pins shown as they are
// hit, the landing in a bucket and the chip counter rolling up.

#include "activities/board/ballinko_board.h"

#include "activities/board/ballinko_layout.h"
#include "activities/board/ballinko_parts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kEffectSeconds = 3, kShotTimeout = 5, kZoom = 1.1f;

/// The launch button of the slot plays its chosen look, the others show their numbers.
void ChooseButton(const std::vector<Ref<BallinkoButton>>& buttons, int slot) {
    // Null buttons are skipped. A slot outside the list makes every button show its number.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        if (buttons[i]) i == slot ? buttons[i]->PlayEffectSelect() : buttons[i]->PlayEffectShowNum();
    }
}

}  // namespace

void BallReplay::Load(std::string_view bytes) {
    try {
        track.Parse(bytes);
    } catch (const Error&) {
        eventDic = track.FrameIndex();  // a track cut short shows its own hits, never the last shot's
        throw;
    }
    eventDic = track.FrameIndex();
}

// A track of three positions is drawn at frames 0, 1 and 2. Frame 3 returns true and leaves the
// ball where it was.
bool BallReplay::Place(SceneObject& ball, int frame) const {
    const int length = static_cast<int>(track.TrackPositions.size());
    if (frame < length) ball.SetLocalPosition(Vec3(track.PositionAt(frame), 0));
    return frame >= length;
}

// The pointer leads into eventDic, so it holds only until the next Load.
const CollisionEvent* BallReplay::HitAt(int frame) const {
    const auto found = eventDic.find(frame);
    return found == eventDic.end() ? nullptr : &found->second;
}

void BallinkoBoard::Describe(Members<BallinkoBoard>& m) {
    REEF_FIELDS(BallinkoBoard, ball, ballinkoButtons, lines, buckets, textGold, textBall, bucketTexts, layout);
    m.Method("OnBtnClose", &BallinkoBoard::OnBtnClose);
}

// Goes through two tables: bucket 0 has class 0, "high", and bucket 1 has class 2, "low". Callers
// test for the empty result before they build an asset name from it.
std::string_view BallinkoBoard::Suffix(int bucket) {
    if (bucket < 0 || bucket >= std::ssize(bucketIdx)) return {};
    return bucketSuffix[bucketIdx[bucket]];
}

void BallinkoBoard::OnWake() { BuildPinList(); }

void BallinkoBoard::OnBtnClose() { Destroy(Object()); }

// The layout must build first, since it creates the pins that are collected here. The rows are
// flattened in order to match the track's BallIndex: if the first row holds three pins, index 3 is
// the first pin of the second row. The list is cleared first, so repeated calls do not double it.
void BallinkoBoard::BuildPinList() {
    if (layout) layout->Build();
    ballTransforms.clear();
    for (const ObjectRef& line : lines) {
        if (!line) continue;
        for (SceneObject* pin : line->Children()) ballTransforms.emplace_back(*pin);
    }
}

ObjectRef BallinkoBoard::Pin(int index) const {
    return index >= 0 && index < std::ssize(ballTransforms) ? ballTransforms[index] : ObjectRef();
}

void BallinkoBoard::PlayAll(void (BallinkoButton::*play)()) const {
    for (const Ref<BallinkoButton>& button : ballinkoButtons) {
        if (button) ((*button).*play)();
    }
}

void BallinkoBoard::ShowEffect(ObjectRef parent, std::string_view name) {
    if (!parent) return;
    if (const ObjectRef effect = Asset::LoadPrefab(parent, kBundle, name)) Destroy(*effect, kEffectSeconds);
}

void BallinkoBoard::PlayLanding(int bucket) const {
    if (const std::string_view suffix = Suffix(bucket); !suffix.empty())
        Audio::PlayEffect(fmt::format("{}{}", bucketMusicPre, suffix));
}

void BallinkoBoard::ShowLanding(int bucket) const {
    const std::string_view suffix = Suffix(bucket);
    // The board may have fewer bucket objects than the class table has entries, so both limits are
    // checked. Suffix has already turned away negative numbers.
    if (suffix.empty() || bucket >= std::ssize(buckets)) return Log::Warning("a pinball landed in bucket {}", bucket);
    ShowEffect(buckets[bucket], fmt::format("{}{}", bucketEffPre, suffix));
}

Ref<Image> BallinkoBoard::BucketImage(int bucket) const {
    return bucket < std::ssize(buckets) && buckets[bucket] ? buckets[bucket]->GetComponent<Image>() : nullptr;
}

bool BallinkoBoard::Launch(int slot, void (*send)(int)) {
    Audio::PlayEffect("common_click");
    // The click sounds even when the launch is refused. A false result tells the caller that no
    // request went out.
    if (isMoving) return false;
    // Locks the board before the request is sent, so a second press during the wait is refused.
    isMoving = true;
    // BeginReplay leaves the frame alone, so this reset is what starts the next track at its first
    // position.
    frame = 0;
    CallAfter(kShotTimeout, &BallinkoBoard::FreeIfStuck);
    send(slot);
    return true;
}

void BallinkoBoard::FreeIfStuck() {
    // While isUpdate is set the ball is being stepped, and the lock stays until the shot's end
    // releases it.
    if (!isUpdate) isMoving = false;
}

void BallinkoBoard::BeginReplay(int beginBucket, std::string_view path) {
    ChooseButton(ballinkoButtons, beginBucket);
    try {
        ballTrack.Load(path);
    } catch (const Error& error) {
        Log::Warning("a pinball's track is broken: {}", error.what());  // what was read still plays, and ends
    }
    BuildPinList();
    // Locks again, because a slow answer can arrive after FreeIfStuck has released the board.
    isMoving = true;
    // The wait and the zoom take 1.3 seconds. The ball appears in the same callback that sets
    // isUpdate, so stepping does not begin while it is still hidden.
    RunAction(Object(), GAction::Sequence(GAction::DelayTime(0.1f), GAction::ScaleTo(1.2f, kZoom),
                                          GAction::CallFunc(this, [this] {
                                              if (ball) ball->SetActive(true);
                                              isUpdate = true;
                                          })));
}

void BallinkoBoard::ShowBucketValues(const std::vector<int64_t>& values, std::string (*format)(int64_t)) {
    // Stops at the shorter list: labels without a value keep their text, and values without a
    // label are dropped.
    for (size_t i = 0; i < std::min(bucketTexts.size(), values.size()); ++i) {
        if (bucketTexts[i]) bucketTexts[i]->SetText(format(values[i]));
    }
}

void BallinkoBoard::EndShot(int bucket, const BallinkoNumbers::Roll& roll, int64_t to, std::function<void()> after) {
    // Stops the stepping at once, so the ended track is not finished again on the next fixed step.
    // isMoving stays set, which keeps launches refused until `after` clears it.
    isUpdate = false;
    if (ball) ball->SetActive(false);
    // The steps run in turn, so the counter starts only once the one-second zoom back is over.
    // `roll` is captured by reference and must outlive the sequence, as the constants kProRoll and
    // kPlainRoll do.
    RunAction(Object(), GAction::Sequence(
                            GAction::CallFunc(this, [this] { PlayAll(&BallinkoButton::SetDefault); }),
                            GAction::CallFunc(this, [this, bucket] { ShowLanding(bucket); }), GAction::ScaleTo(1, 1),
                            GAction::CallFunc(this,
                                              [this, &roll, to] {
                                                  // lastChipNum is read at this moment, not when
                                                  // EndShot is called. RollCounter starts an action of
                                                  // its own and returns at once, so the one-second
                                                  // delay below counts from the start of the roll.
                                                  // With 20 values the roll lasts about 1.5 seconds,
                                                  // and `after` runs before its last value shows.
                                                  BallinkoNumbers::RollCounter(roll, kRollDelay, textGold, lastChipNum,
                                                                               to, kRollValues);
                                              }),
                            GAction::DelayTime(1), GAction::CallFunc(this, [after = std::move(after)] { after(); })));
}

}  // namespace reef
