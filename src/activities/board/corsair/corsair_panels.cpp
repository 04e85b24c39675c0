// The treasure map's panels: a reward, the daily treasure, the missions, and the offer to sail.

#include "activities/board/corsair/corsair_panels.h"

#include <algorithm>

#include "activities/board/corsair_data.h"
#include "config/item_id.h"
#include "config/items.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/utils/number_format.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/activities.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

namespace Data = GameCorsairData;
constexpr std::string_view kCorsair = "atlas_game_corsair", kCoin = "haidao_coin";
constexpr SlotLayout kSlots{{{{0}, {-113, 113}, {-155, 0, 180}}}, -12};
constexpr int kDestinationNode = 17;

// Shared by the three panels' close buttons. Destroys the object that holds the panel, so a caller
// should do nothing with the panel afterwards.
void Close(Component& panel) {
    Audio::PlayEffect("window_hide");
    Destroy(panel.Object());
}

}  // namespace

void CorsairReward::Describe(Members<CorsairReward>& m) {
    m.Base<Component>();
    REEF_FIELDS(CorsairReward, item1, item2, item3, smallReward, bigReward);
    m.Method("OnClickClose", &CorsairReward::OnClickClose);
}

// The compass has its icon in this activity's own atlas, so it is caught here before
// Data::GetRewardIcon, which would look for it in the general one.
void CorsairReward::GetRewardIcon(const MsgCommonItem& item, Ref<Image> image, Ref<Text> text) {
    const Data::Icon icon = item.itemId == Data::itemId
                                ? Data::Icon{std::string(kCorsair), "haidao_icon_zhinanzhen_l@2x"}
                                : Data::GetRewardIcon(item);
    const bool known = item.itemId == ItemId::kGold || item.itemId == ItemId::kDiamond ||
                       item.itemId == ItemId::kMedal || Config::GetItem(item.itemId);
    // An unknown item, or one whose sprite fails to load, falls back to the coin with an empty
    // text, so that its count does not stand beside a picture of something else.
    const SpritePtr sprite = known ? Asset::LoadSprite(icon.atlas, icon.sprite, false) : nullptr;
    image->SetSprite(sprite ? sprite : Asset::LoadSprite(kCorsair, kCoin));
    text->SetText(sprite ? "x" + Utils::GetGainNumberString(item.itemCount) : "");
}

// Fills the slots, adds the items to the displayed wallet and picks the frame by Data::pos, which
// must be up to date by then. Call it once for each reward, as a second call would add the items
// again.
void CorsairReward::InitItem(const std::vector<MsgCommonItem>& items) {
    Audio::PlayEffect("reward");
    const std::array slots{item1, item2, item3};
    const int used = ArrangeSlots(slots, static_cast<int>(items.size()), kSlots);
    for (int i = 0; i < used; ++i) {
        const ObjectRef icon = slots[i]->Find("icon");
        const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr;
        const Ref<Text> text = slots[i]->GetComponentInChildren<Text>(true);
        if (!image || !text) continue;
        if (i == 0 && items[i].itemId != ItemId::kGold && image->GetSprite()) image->SetNativeSize();
        GetRewardIcon(items[i], image, text);
        // Only the counted items, such as compasses, change here; money shows when its balance comes.
        HandlerPlayerProperty::Inst().AddItem(items[i].itemId, static_cast<int>(items[i].itemCount));
    }
    // The loop has added the counted items, so their held credits must go unapplied: with 2
    // compasses won, AddItem gives 2, and a credit falling due later would give 2 more. Until here
    // the credits had to stay pending, to keep the wallet from copying a bag that already counts
    // them.
    Data::DropHeldReward();
    bigReward->SetActive(Data::pos == kDestinationNode);
    smallReward->SetActive(Data::pos != kDestinationNode);
}

// InitItem sets both frames by the ship's node, so this has to come after it to last.
void CorsairReward::ShowGrand() {
    bigReward->SetActive(true);
    smallReward->SetActive(false);
}

void CorsairReward::OnClickClose() { Close(*this); }

REEF_COMPONENT(CorsairReward);

/// Today's compasses towards the daily treasure, and its claim.
class CorsairDailyReward final : public ListeningComponent, public DailyTreasureView {
public:
    static void Describe(Members<CorsairDailyReward>& m) {
        m.Base<Component>();
        DescribeFields(m);
        REEF_FIELDS(CorsairDailyReward, totalCountText, itemIcon, button);
        m.Method("OnClickGet", &CorsairDailyReward::OnClickGet);
        m.Method("OnClickClose", &CorsairDailyReward::OnClickClose);
    }

    // Just sends the claim; the panel changes when EVT_CORSAIR_GET_DAILY_REWARD comes and
    // OnEventGet runs.
    void OnClickGet() {
        Audio::PlayEffect("window_show");
        NetSender::CorsairGetDailyReward();
    }
    void OnClickClose() { Close(*this); }

    Ref<Text> totalCountText;
    Ref<Image> itemIcon;
    ObjectRef button;

private:
    void OnEnable() override {
        Hear(Events::EVT_CORSAIR_NOTIFY_DAILY_REWARD, &CorsairDailyReward::OnEventNotify);
        Hear(Events::EVT_CORSAIR_GET_DAILY_REWARD, &CorsairDailyReward::OnEventGet);
    }
    // Draws the counts straight from Data, since a notice that came before the panel opened was
    // not heard by it.
    void OnStart() override {
        OnEventNotify();
        totalCountText->SetText(std::to_string(Data::dailyRewardTotalCount));
        timer = Data::dailyRewardLeftSeconds;
        const Data::Icon icon = Data::GetRewardIcon(Data::dailyRewardItem);
        itemIcon->SetSprite(Asset::LoadSprite(icon.atlas, icon.sprite));
    }
    void Update() override { Tick(); }

    void OnEventNotify() { Show(Data::dailyRewardDayUseCount, Data::dailyRewardTotalCount, Data::alreadyGet); }
    // Reads Data::rewardItems at once, because moves and attacks write to the same list. The
    // claimed state shows even if the reward panel fails to load.
    void OnEventGet() {
        if (const auto panel = Asset::LoadPrefab<CorsairReward>(Object(), "ui_activity_corsair", "corsair_reward"))
            panel->InitItem(Data::rewardItems);
        ShowClaimed();
    }
};

REEF_COMPONENT(CorsairDailyReward);

/// One mission of the list: its prize and whether it is done, open or still to come.
class CorsairLevelItem final : public Component {
public:
    using State = LevelState;
    static constexpr int levelNumber = 6;

    static void Describe(Members<CorsairLevelItem>& m) {
        m.Base<Component>();
        REEF_FIELDS(CorsairLevelItem, gainText, levelText, levelRewardText, stateIcon, level);
    }

    Ref<Text> gainText, levelText, levelRewardText;
    std::vector<ObjectRef> stateIcon;
    int level = 1;

private:
    // The entry's level picks its prize: level 6 reads levelGains[5], while a level outside 1 to 6
    // would miss the array and so keeps the text it had.
    void OnStart() override {
        levelText->SetText(std::to_string(level));
        levelRewardText->SetText(std::to_string(level));
        if (level >= 1 && level <= levelNumber)
            gainText->SetText(Utils::GetGainNumberString(Data::levelGains[level - 1]));
        const State state = StateOf(level, Data::mission);
        // stateIcon has to follow the order of LevelState's values, as the state's number picks
        // the one icon left on.
        for (int i = 0; i < std::ssize(stateIcon); ++i) stateIcon[i]->SetActive(i == static_cast<int>(state));
        // Done missions move behind the others, so the open and coming ones stand first among the
        // siblings.
        if (state == State::finished) Object().SetAsLastSibling();
    }
};

REEF_COMPONENT(CorsairLevelItem);

/// The missions, what all of them have won, and the time that the activity has left.
class CorsairLevel final : public Component {
public:
    static void Describe(Members<CorsairLevel>& m) {
        m.Base<Component>();
        REEF_FIELDS(CorsairLevel, totalGainText, timeCounterText);
        m.Method("OnClickClose", &CorsairLevel::OnClickClose);
    }

    void OnClickClose() { Close(*this); }

    Ref<Text> totalGainText, timeCounterText;
    float Timer = 0;
    bool isTimeOver = false;

private:
    /// From 25 hours upwards the time left shows in whole days.
    static constexpr int kDaysFrom = 90000;

    void OnStart() override {
        totalGainText->SetText(Utils::GetGainNumberString(Data::totalGain));
        Timer = static_cast<float>(Data::leftSeconds);
        Draw();
    }
    // The end is noticed a frame late: with 0.01 s left and a frame of 0.02 s, Timer drops to
    // -0.01, which Draw shows as 0, and the next call sets isTimeOver and stops redrawing.
    void Update() override {
        if (Timer <= 0) {
            isTimeOver = true;
            return;
        }
        Timer -= Time::Delta();
        Draw();
    }
    void Draw() { timeCounterText->SetText(Countdown(static_cast<int>(std::max(Timer, 0.f)), kDaysFrom, " : ")); }
};

REEF_COMPONENT(CorsairLevel);

/// Offers the map with the compasses that the player holds, after compasses have dropped in a battle.
class CorsairStartPanel final : public ActivityStartPanel {
public:
    // Names the same bundle and prefab that the battle's button opens.
    CorsairStartPanel() : ActivityStartPanel("ui_activity_corsair", "main", Data::itemId, Me::isShowCorsirPanel) {}
    static void Describe(Members<CorsairStartPanel>& m) { DescribePanel(m); }
};

REEF_COMPONENT(CorsairStartPanel);

}  // namespace reef
