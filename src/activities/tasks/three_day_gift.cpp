// The newcomer's three-day gift: the window with the day cards, the claim and the marquee of others' wins, and its
// lobby button.

#include "activities/tasks/three_day_gift_model.h"
#include "config/constants.h"
#include "core/actions/action.h"
#include "core/events/chance_events.h"
#include "core/events/listening_component.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {

class ThreeDayGift final : public WindowBase {
public:
    static void Describe(Members<ThreeDayGift>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(ThreeDayGift, img_ly, img_title_ly, img_fish, img_title_fish, btnGetReward, btnNextDay, anim1,
                    anim2, anim3, mask_1, mask_2, mask_3, txt_1, mask, distAnchor);
        m.Method("OnBtnGetReward", &ThreeDayGift::OnBtnGetReward);
    }

private:
    static constexpr float kLineRise = 50, kRiseSeconds = 0.4f, kLineStays = 1.5f, kPollSeconds = 4;
    static constexpr size_t kFewLines = 3;

    void OnStart() override {
        EventCenter::Listen(ThreeDayGiftConst::EVT_REFRESH_THREE_DAY_UI, this, &ThreeDayGift::OnRefresh);
        EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, this, &ThreeDayGift::OnRewardClose);
        // The day may have turned since the lobby last heard.
        ThreeDayGiftModel::ReqActInfo();
        ThreeDayGiftModel::ReqLedInfo();
    }

    void OnDestroy() override {
        EventCenter::Ignore(ThreeDayGiftConst::EVT_REFRESH_THREE_DAY_UI, this, &ThreeDayGift::OnRefresh);
        EventCenter::Ignore(Events::LOTTERY_REWARD_ANI_FINISH, this, &ThreeDayGift::OnRewardClose);
        LobbyPopNotice::inst.ShowNotice();
        WindowBase::OnDestroy();
    }

    void OnRefresh() {
        const int day = ThreeDayGiftModel::reward_day;
        const bool taken = ThreeDayGiftModel::isRewardGeted, endorse = ThreeDayGiftModel::isEndorse;
        for (const ObjectRef& node : {img_ly, img_title_ly}) node->SetActive(endorse);
        for (const ObjectRef& node : {img_fish, img_title_fish}) node->SetActive(!endorse);
        btnGetReward->SetActive(!taken);
        btnNextDay->SetActive(taken);
        const std::array anims{anim1, anim2, anim3}, masks{mask_1, mask_2, mask_3};
        for (int card = 1; card <= std::ssize(anims); ++card) {
            anims[card - 1]->SetActive(!taken && day == card);
            masks[card - 1]->SetActive((day == card && taken) || day > card);
        }
        MoveAnim();
    }

    std::string NextLine() {
        auto& lines = ThreeDayGiftModel::ledItems;
        if (lines.empty()) return {};
        std::string line = std::move(lines.front().strLed);
        lines.pop_front();
        return line;
    }

    void MoveAnim() {
        if (ThreeDayGiftModel::ledItems.size() <= kFewLines) DelayRequestLedInfo();
        txt_1->SetText(NextLine());
        const ObjectRef label = txt_1->Object();
        StopAllActions(label);
        // Stopping reaches only started actions, and the day's reply and the lines' may both redraw the window before
        // the next frame: two marquees would add up their moves and rest each line above the pill, out of sight.
        if (marquee) marquee->markDelete = true;
        label->SetLocalPosition(Vec2(0, -kLineRise));
        marquee = GAction::RepeatForever(GAction::Sequence(
            GAction::MoveBy(kRiseSeconds, Vec2(0, kLineRise)), GAction::DelayTime(kLineStays),
            GAction::MoveBy(kRiseSeconds, Vec2(0, kLineRise)), GAction::CallFunc(this, &ThreeDayGift::NextCycle)));
        RunAction(label, marquee);
    }

    void NextCycle() {
        txt_1->SetText(NextLine());
        if (ThreeDayGiftModel::ledItems.size() <= kFewLines) DelayRequestLedInfo();
        txt_1->Object().SetLocalPosition(Vec2(0, -kLineRise));
    }

    void DelayRequestLedInfo() {
        if (std::exchange(isDelaying, true)) return;
        CallAfter(kPollSeconds, &ThreeDayGift::RequestLedInfo);
    }

    void RequestLedInfo() {
        isDelaying = false;
        ThreeDayGiftModel::ReqLedInfo();
    }

    void OnBtnGetReward() {
        mask->SetActive(false);
        distAnchor->SetActive(false);
        claimed = true;
        ThreeDayGiftModel::ReqGetReward();
    }

    /// Any reward popup raises the event when it goes; only the one after this window's claim closes it.
    void OnRewardClose() {
        if (claimed) CloseWindow();
    }

    ObjectRef img_ly, img_title_ly, img_fish, img_title_fish, btnGetReward, btnNextDay, anim1, anim2, anim3, mask_1,
        mask_2, mask_3, mask, distAnchor;
    Ref<Text> txt_1;
    ActionPtr marquee;
    bool isDelaying = false, claimed = false;
};

/// The content of the lobby's three-day gift button.
class ThreeDayGiftBtn final : public Component {
public:
    static void Describe(Members<ThreeDayGiftBtn>& m) { m.Method("OnBtn3DayGift", &ThreeDayGiftBtn::OnBtn3DayGift); }

private:
    void OnBtn3DayGift() { UIPopup::Load("ui_lobby", "3day_gift", false); }
};

/// The content of the lobby's festival check-in button. The festival's own screen comes with the hot-update module.
class FestivalCheckInBtn final : public Component {
public:
    static void Describe(Members<FestivalCheckInBtn>& m) {
        m.Method("OnBtnFestivalCheckIn", &FestivalCheckInBtn::OnBtnFestivalCheckIn);
    }

private:
    void OnBtnFestivalCheckIn() { UIPopup::Load("ui_festival_checkin", "festival_main", false); }
};

REEF_COMPONENT(ThreeDayGift);
REEF_COMPONENT(FestivalCheckInBtn);
REEF_COMPONENT(ThreeDayGiftBtn);

}  // namespace reef
