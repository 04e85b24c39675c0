#pragma once

#include <string>
#include <vector>

#include "activities/chance/hunt_shark_model.h"
#include "core/events/listening_component.h"
#include "engine/io/json.h"
#include "engine/scene/routine.h"

namespace reef {

class ActivityTipsPointer;
class Animator;
class Button;
class Image;
class SkeletonPlayer;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

namespace HuntSharkViews {

inline constexpr char kBundle[] = "ui_activity_hunt_shark";
inline constexpr char kTabTitle[] = "狩猎大白鲨";

/// A picture that the server names by its web address: the file name, without its extension, is a sprite of the
/// icon atlas. Nothing is shown for one that the atlas lacks.
void SetWebSprite(std::string_view url, Image& image);

}  // namespace HuntSharkViews

/// The badge of a place in a ranking: a medal for the first three, the number for the rest, and a mark for none (-1).
class ActivityRank final : public Component {
public:
    static void Describe(Members<ActivityRank>& m);

    void SetRank(int rank);

    Ref<Image> imgMedal;
    Ref<Text> txtRank;
    ObjectRef outRank;  ///< optional
};

/// The hunt's page of the activity centre: the torpedoes held, and three tabs, of which one exists at a time.
class HuntShark final : public ListeningComponent {
public:
    static void Describe(Members<HuntShark>& m);

    void OnToggle(const std::string& tabName, bool isOn);
    void OnBtnGetTorpedo();

    Ref<ToggleGroup> group;
    Ref<Text> torpedo;
    Ref<Toggle> shark, rank1, rank2;
    ObjectRef tab;
    Json data;  ///< the base information, once it has come
    std::string currTabName;
    ObjectRef currTab;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnBaseInfo(const Args& args);
    void ShowTorpedoes();
};

/// The shark's tab: its prizes, its hit points and the two hit buttons.
class HuntSharkMain final : public ListeningComponent {
public:
    static void Describe(Members<HuntSharkMain>& m);

    /// From the base information's "info".
    void Init(const Json& data);
    void OnBtnHit1();
    void OnBtnHit10();
    /// Asks for the state again.
    void OnHitFinish();

    std::vector<Ref<ActivityTipsPointer>> pointers;  ///< the prize slots
    Ref<Image> img;
    Ref<Text> date;
    Ref<Slider> slider;
    Ref<Text> progress;
    ObjectRef shark;
    Ref<Button> btnAttack1, btnAttack10;

private:
    void OnEnable() override;
    void Hit(int times, Button& button);
    void ShowHitPoints();
    void ShowPrize(size_t slot, const Json& prize);
    void OnUnlock();
};

/// The shark itself, which takes the hits and then shows their rewards.
class HuntSharkMainShark final : public ListeningComponent {
public:
    static void Describe(Members<HuntSharkMainShark>& m);

    void HitAnim();
    Routine HitOver(std::vector<MsgGiftItem> items, Shared<MsgArtifactAddition> artifactAddition, float delay);

    Ref<SkeletonPlayer> shark;
    Ref<Animator> animator;
    Ref<Text> txtDamage;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { ShowIdle(); }
    void OnHit(const Args& args);
    void ShowIdle();
    bool Wounded() const;
};

/// The ranking of heroes: the player's own place, the leaders and the prizes of the tiers.
class HuntSharkRankHero final : public ListeningComponent {
public:
    static void Describe(Members<HuntSharkRankHero>& m);

    /// What a prize of that name and count reads as.
    static std::string GetItemCount(const std::string& itemName, int itemCount);

    Ref<Text> date;
    Ref<ActivityRank> myRank;
    Ref<Text> myScore;
    Ref<Image> head;
    Ref<Text> myName, myVip;
    ObjectRef scrooView;
    std::vector<Ref<ActivityTipsPointer>> pointers;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> descs;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnRanking();
    void ShowPrize(size_t slot, const MsgSeckillingRank::RankRewardClass& prize);
};

class HuntSharkRankHeroItem final : public Component {
public:
    static void Describe(Members<HuntSharkRankHeroItem>& m);

    void Init(const MsgSeckillingRank::RankDataClass& row);

    Ref<ActivityRank> rank;
    Ref<Text> score;
    Ref<Image> head;
    Ref<Text> userName, vip;
};

/// The day's ranking of the strongest single hits.
class HuntSharkRankHurt final : public ListeningComponent {
public:
    static void Describe(Members<HuntSharkRankHurt>& m);

    void OnBtnYesterday();

    Ref<Text> month, day, maxHurt, rank;
    ObjectRef scrooView;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnRanking();
};

/// A row of a damage ranking. Today's and yesterday's differ only in how they read the places after the fifth.
class HuntSharkHurtRow : public Component {
public:
    static void Describe(Members<HuntSharkHurtRow>& m);

    Ref<Image> bg, medal;
    Ref<Text> rank;
    Ref<Image> icon;
    Ref<Text> count, userName, score;

protected:
    void Show(const ActivityHuntShark::HurtItem& item, bool today);
};

class HuntSharkRankHurtItem final : public HuntSharkHurtRow {
public:
    static void Describe(Members<HuntSharkRankHurtItem>& m);

    void Init(const ActivityHuntShark::HurtItem& item) { Show(item, true); }
};

class HuntSharkYesterdayItem final : public HuntSharkHurtRow {
public:
    static void Describe(Members<HuntSharkYesterdayItem>& m);

    void Init(const ActivityHuntShark::HurtItem& item) { Show(item, false); }
};

}  // namespace reef
