#pragma once

#include <functional>
#include <map>

#include "activities/board/ball_track.h"
#include "activities/board/ballinko_numbers.h"
#include "core/events/listening_component.h"

namespace reef {

class BallinkoButton;
class BallinkoGauge;
class BallinkoPinLayout;
class BallinkoProCenter;
class Image;
class Text;

/// One ball's replay: a recorded position each fixed step, and the hit to show at each.
struct BallReplay {
    /// Throws where the bytes run out, keeping what was read before.
    void Load(std::string_view bytes);
    /// Places the ball for step `frame`; true once the track has ended there. An empty track ends at once.
    bool Place(SceneObject& ball, int frame) const;
    const CollisionEvent* HitAt(int frame) const;

    BallTrack track;
    std::map<int, CollisionEvent> eventDic;  ///< the frame index
};

/// What the two pinball boards share: the pins, the buckets, the launch buttons and the replay of the main ball.
class BallinkoBoard : public ListeningComponent {
public:
    static void Describe(Members<BallinkoBoard>& m);

    void OnBtnClose();

    ObjectRef ball;
    std::vector<Ref<BallinkoButton>> ballinkoButtons;
    std::vector<ObjectRef> lines;
    std::vector<ObjectRef> buckets;
    Ref<Text> textGold, textBall;
    std::vector<Ref<Text>> bucketTexts;
    Ref<BallinkoPinLayout> layout;

    BallReplay ballTrack;
    std::vector<ObjectRef> ballTransforms;  ///< the pins, row by row
    int frame = 0;
    bool isMoving = false, isUpdate = false;
    int64_t lastChipNum = 0;

    static constexpr int bucketIdx[] = {0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 0};
    static constexpr std::string_view bucketSuffix[] = {"high", "mid", "low"};
    static constexpr std::string_view bucketEffPre = "ui_danzhu_select_",
                                      bucketMusicPre = "activity_ballinkoheat_reward_";

protected:
    static constexpr std::string_view kBundle = "ui_ballinko_heat", kAtlas = "atlas_ballinko_heat";
    static constexpr float kRollDelay = 0.2f;
    static constexpr int kRollValues = 20;

    /// The bucket's class name; empty for a bucket that the board lacks.
    static std::string_view Suffix(int bucket);

    void OnWake() override;
    void BuildPinList();
    /// The pin, or null for an index that the board lacks.
    ObjectRef Pin(int index) const;
    /// An effect of the bundle on `parent`, gone after three seconds.
    static void ShowEffect(ObjectRef parent, std::string_view name);
    void PlayLanding(int bucket) const;
    void ShowLanding(int bucket) const;
    void PlayAll(void (BallinkoButton::*play)()) const;
    /// The launch: nothing while a shot is under way, else the request and a check that frees the board if no
    /// replay starts within five seconds.
    bool Launch(int slot, void (*send)(int));
    /// The zoom, then the replay of `path` from the next fixed step.
    void BeginReplay(int beginBucket, std::string_view path);
    /// The end of a shot: the buttons at rest, the landing shown, the zoom undone and the counter rolled up to `to`;
    /// `after` follows a second later.
    void EndShot(int bucket, const BallinkoNumbers::Roll& roll, int64_t to, std::function<void()> after);
    void ShowBucketValues(const std::vector<int64_t>& values, std::string (*format)(int64_t));
    void FreeIfStuck();
    void CancelShotCheck() { CancelCall(&BallinkoBoard::FreeIfStuck); }

    Ref<Image> BucketImage(int bucket) const;
};

/// The Pro board: the free game's or the paid game's, with its three gauges and the big prize.
class BallinkoPro final : public BallinkoBoard {
public:
    static void Describe(Members<BallinkoPro>& m);

    void InitView();
    void OnBtnTab(int slot);
    void OnEvtBallinkoEnd() { OnBtnClose(); }
    /// Replays the track of the asset "ball_path" as a shot, without asking the server.
    void AutoPlayBallPath();

    static std::string AbbrWan(int64_t n);
    static std::string AbbrWanInt(int64_t n);
    static std::string AbbrWanStatic(int64_t n, int decimals);
    static std::string AbbrWanADDN(int64_t n);

    Ref<Image> reward1, reward2;
    Ref<Text> labReward1, labReward2;
    Ref<Image> ball1Lock, ball2Lock;
    Ref<BallinkoProCenter> center;
    Ref<BallinkoGauge> ballinkoBall1, ballinkoBall2, ballinkoBall3;
    ObjectRef arrow;

    bool isUpdateBigPrize = false, isBigPrize = false;
    int ball1Hit = 0, ball2Hit = 0, ball3Hit = 0;
    float maxBall1 = 4, maxBall2 = 4, maxBall3 = 8;
    std::vector<BallReplay> ballTracks;  ///< the big prize's, each with its frame index
    std::vector<ObjectRef> balls;
    int ballCount = 0;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void OnStartReplay(const Args& args);
    void ShowGauges();
    void StepMainBall();
    void StepBigPrize();
    void Hit(const CollisionEvent& hit);
    void CountRewardHit(int& hits, float most, int& last, const Ref<BallinkoGauge>& gauge, std::string_view full,
                        int layer);
    void EndOfShot();
    void AfterShot();
    void FreeBoard();
    void BallsUsedUp();
    void BigPrizeTransition();
    bool ReadBigPrize();
    void BigPrizeEnd(int ball);
    void DropExtraBalls();
    void ShowReward(const Ref<Image>& icon, const Ref<Text>& label, const std::optional<struct MsgCommonItem>& item);
};

/// The plain board: the same pins and buckets, without gauges or prizes.
class BallinkoNormal final : public BallinkoBoard {
public:
    static void Describe(Members<BallinkoNormal>& m);

    void OnBtnTab(int slot);
    static std::string AbbrWan(int64_t n);
    static std::string AbbrWanADDN(int64_t n) { return AbbrWan(n); }

    static constexpr std::string_view bucketImgSuffix[] = {"red_yellow", "red", "red_purple"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void FixedUpdate() override;

    void OnStartReplay(const Args& args);
    void EndOfShot();
};

}  // namespace reef
