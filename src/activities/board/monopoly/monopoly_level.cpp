// The list of the board's levels with their prizes, and the panel that offers the board at a battle's start.

#include <algorithm>

#include "activities/board/board_panels.h"
#include "activities/board/monopoly/monopoly_panels.h"
#include "activities/board/monopoly/monopoly_rewards.h"
#include "activities/board/monopoly_data.h"
#include "activities/protocol/monopoly.h"
#include "config/item_id.h"
#include "config/mini_games.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/utils/number_format.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "player/me.h"
#include "player/wallet.h"
#include "ui/screen/ui.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_monopoly", kAtlas = "atlas_monopoly";

/// A prize of one entry shows its amount; of two, the first amount beside the second entry.
struct PrizeView {
    ObjectRef oneGo, twoGo;
    Ref<Text> levelRewardText_one, levelRewardText_two;
    Ref<Image> levelRewardImage_two;
    Ref<Text> levelRewardImageText_two;

    void Show(const MonopolyRewards& prize) const {
        oneGo->SetActive(prize.size() == 1);
        twoGo->SetActive(prize.size() >= 2);
        if (prize.size() == 1) return levelRewardText_one->SetText(Utils::GetGainNumberString(prize[0].itemCount));
        if (prize.size() < 2) return;
        levelRewardText_two->SetText(Utils::GetGainNumberString(prize[0].itemCount));
        MonopolyReward::GetRewardIcon(prize[1], levelRewardImage_two, levelRewardImageText_two);
    }
};

template <class T>
void DescribePrize(Members<T>& m) {
    REEF_FIELDS(T, oneGo, twoGo, levelRewardText_one, levelRewardText_two, levelRewardImage_two,
                levelRewardImageText_two);
}

/// The time that the activity has left shows in whole days from a day upwards.
constexpr int kDaysFrom = 86400;

}  // namespace

/// One level of the list: locked, open, or done.
class MonopolyLevelItem final : public Component, public PrizeView {
public:
    using State = LevelState;

    static void Describe(Members<MonopolyLevelItem>& m) {
        m.Base<Component>();
        DescribePrize(m);
        REEF_FIELDS(MonopolyLevelItem, stateIcon, bgImage, titleImage);
        m.Method("OnBtnEnter", &MonopolyLevelItem::OnBtnEnter);
    }

    void Init() {
        SetIcon(StateOf(level, MonopolyData::missionId));
        SetImage();
        SetReward();
    }

    void SetIcon(State state) {
        for (int i = 0; i < std::ssize(stateIcon); ++i) stateIcon[i]->SetActive(i == static_cast<int>(state));
    }

    void SetImage() {
        const auto record = Config::GetConfigMonopoly(level);
        if (!record) return;
        bgImage->SetSprite(Asset::LoadSprite(kAtlas, record->level_image));
        titleImage->SetSprite(Asset::LoadSprite(kAtlas, record->level_item_title_image));
    }

    void SetReward() {
        if (level >= 1 && level <= std::ssize(MonopolyData::mission_rewards))
            Show(MonopolyData::mission_rewards[level - 1]);
    }

    void OnBtnEnter() { Destroy(Object().Parent()); }

    std::vector<ObjectRef> stateIcon;
    int level = 1;
    Ref<Image> bgImage, titleImage;
};

REEF_COMPONENT(MonopolyLevelItem);

/// The levels in play order, with the grand prize and the time left.
class MonopolyLevel final : public ListeningComponent, public PrizeView {
public:
    static void Describe(Members<MonopolyLevel>& m) {
        m.Base<Component>();
        DescribePrize(m);
        REEF_FIELDS(MonopolyLevel, timeCounterText, content);
        m.Method("OnClickClose", &MonopolyLevel::OnClickClose);
    }

    void OnClickClose() {
        Audio::PlayEffect("window_hide");
        Destroy(Object());
    }

    Ref<Text> timeCounterText;
    ObjectRef content;
    bool isTimeOver = false;

private:
    void OnEnable() override { Hear(Events::EVT_MONOPOLY_MAP, &MonopolyLevel::OnMap); }
    void OnStart() override { InitItem(); }

    void OnMap(const Args& args) {
        if (args.Get<MsgMonopolyMap>(0).code == 0) InitItem();
    }

    void InitItem() {
        content->DestroyChildren();
        std::vector<ObjectRef> done;
        for (int n = 1; n <= std::ssize(MonopolyData::mission_rewards); ++n) {
            const auto row = Asset::LoadPrefab<MonopolyLevelItem>(content, kBundle, "item");
            if (!row) continue;
            row->level = n;
            row->Init();
            if (const Ref<Button> first = row->Object().GetComponentInChildren<Button>(true))
                first->onClick.Add(Callback<void()>(this, [this] { Destroy(Object()); }));
            if (n < MonopolyData::missionId) done.push_back(row->Object());
        }
        // The levels still to play come first, then those done, each in order.
        for (const ObjectRef& row : done) row->SetAsLastSibling();
        SetReward();
    }

    void SetReward() { Show(MonopolyData::finalRewards); }

    void Update() override {
        if (isTimeOver) return;
        const int left = static_cast<int>(MonopolyData::activityLeftSecond);
        if (left <= 0) {
            isTimeOver = true;
            return;
        }
        timeCounterText->SetText(Countdown(left, kDaysFrom, ":"));
    }
};

REEF_COMPONENT(MonopolyLevel);

/// Offers the board with the dice that the player holds, and remembers whether to offer it again.
class MonopolyStartPanel final : public ActivityStartPanel {
public:
    MonopolyStartPanel() : ActivityStartPanel(kBundle, "monopoly", ItemId::MONOPOLY_DICE, Me::isShowMonopolyPanel) {}
    static void Describe(Members<MonopolyStartPanel>& m) { DescribePanel(m); }
};

REEF_COMPONENT(MonopolyStartPanel);

}  // namespace reef
