#pragma once

#include "activities/protocol/arena_records.h"
#include "battle/protocol/player_info.h"
#include "core/events/listening_component.h"
#include "ui/windows/window_base.h"

namespace reef {

class Animator;
class Image;
class Text;

/// The cup that flashes when the score moves and flies off when a task pays.
class ArenaTrophy final : public Component {
public:
    static void Describe(Members<ArenaTrophy>& m);

    /// 1 flashes; 2 is the end of the flight away.
    void ShowTrophyAnimation(int type);
    void SetTextString(int number);

    Ref<Animator> ani;
    Ref<Text> textReward;
};

/// The match's title over the sea, which shows again whenever a task is over.
class ArenaGame final : public ListeningComponent {
public:
    static void Describe(Members<ArenaGame>& m);
    void Play(std::string_view state);

    Ref<Animator> ani;

private:
    void OnEnable() override;
};

/// Another seat's score and bullets, in place of its gold.
class ArenaPlayerProperties final : public ListeningComponent {
public:
    static void Describe(Members<ArenaPlayerProperties>& m);
    void Init(const Shared<PlayerInfo>& player);

    Ref<Text> Text_Score, Text_Bullet;

private:
    void OnEnable() override;
    void Place();
    bool IsMine(const Args& args) const { return playerInfo && args.Int(0) == playerInfo->seatId; }
    void Show();

    Shared<PlayerInfo> playerInfo;
    int relativeSeat = 0;
    Vec2 panelPos{0};
    int curBullet = 0, curScore = 0;
};

/// A timed task: its three kinds of fish, the countdown, and the cup that carries the prize.
class ArenaTaskPanel final : public ListeningComponent {
public:
    static void Describe(Members<ArenaTaskPanel>& m);

    void InitData(const MsgArenaTlmtTask& task);
    void TrophyFly(const MsgArenaTlmtTask& result);
    static std::string FormatTime(int seconds);

    int taskLong = 0, leftTime = 0;
    Ref<Text> textTime;
    Ref<Image> pro;
    std::vector<Ref<Image>> images;
    Ref<ArenaTrophy> trophy;
    int gainScore = 0;
    std::vector<int> targets;
    Ref<Animator> ani;

private:
    void OnEnable() override;
    void ShowTreasureTaskInfo(int taskId);
    void CountDown();
    void CatchFishAnm(size_t target);
    void OnAnimationCup();
    void ShowTreasureCallBack();
    void Hide();
    void OnCatch(const Args& args);
};

/// The prize row of a final rank, or 0 for a rank that no bucket covers.
int ArenaRewardRow(int rank);

/// The result of a match. Closing it goes back to the lobby.
class ArenaEnd final : public WindowBase {
public:
    static void Describe(Members<ArenaEnd>& m);
    void InitData(const MsgArenaMatchResult& result);

    Ref<Animator> ani;
    Ref<Text> score, maxScore, vipAdd, weaponAdd, artAdd, rank, totalScore, rewardNum;
    Ref<Image> rewardIcon;

private:
    void OnBtnClose();
};

}  // namespace reef
