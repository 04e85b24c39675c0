// The panels of the pinball windows: what a game won, the offer of a paid game, and the plain game's chips.

#include "activities/board/ballinko.h"
#include "activities/board/ballinko_parts.h"
#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "core/utils/number_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/activities.h"
#include "net/requests/store.h"
#include "player/wallet.h"
#include "store/purchase/reward_refunded_data.h"
#include "store/purchase/store_ex.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

constexpr std::string_view kAtlas = "atlas_ballinko_heat";
// The first is the delay handed over with each credit of the reward panel, the second the seconds
// that a gauge on the unlock panel takes to fill.
constexpr float kCreditDelay = 0.2f, kGaugeMove = 0.25f;
// Chips are credited under this item id, for which `BallinkoRewardIcon` also picks the big gold
// icon.
constexpr int kGold = 101;

}  // namespace

/// What a finished game won: its chips, and the prizes of the gauges that its last ball filled.
class BallinkoProReward final : public Component {
public:
    static void Describe(Members<BallinkoProReward>& m) {
        REEF_FIELDS(BallinkoProReward, text, re1, re2, re3, reward1, reward2, reward3, num1, num2, num3);
        m.Method("OnBtnOK", &BallinkoProReward::OnBtnOK);
    }

    Ref<Text> text;
    ObjectRef re1, re2, re3;
    Ref<Image> reward1, reward2, reward3;
    Ref<Text> num1, num2, num3;

private:
    // The credits are registered here, as the panel opens, and `OnBtnOK` adds none; a credit moved
    // to the button would be lost if the panel went away without a press.
    void OnStart() override {
        Audio::PlayEffect("reward");
        using namespace Ballinko;
        // The gauges are the Pro board's: a plain game's end shows and credits none, whatever a Pro game left.
        const bool pro = ballinkoType == BallinkoType::Pro;
        // Two filled gauges take the paired slots `re1` and `re2`, while a single one takes `re3`
        // whichever gauge it was: with only B filled, `itemListB` goes to `re3`. With neither
        // filled, no slot is switched on here.
        if (pro && isRewardA && isRewardB) {
            ShowItem(itemListA, re1, reward1, num1);
            ShowItem(itemListB, re2, reward2, num2);
        } else if (pro && (isRewardA || isRewardB)) {
            ShowItem(isRewardA ? itemListA : itemListB, re3, reward3, num3);
        }
        if (const ObjectRef note = Object().FindDeep("gaugeText")) note->SetActive(pro);
        if (remain_buy_count > 0) NetSender::SendBallInkoHeatProNoFree(proProductId);
        // The one amount serves both the label and the credit below, so the number read is the
        // number registered.
        const int64_t chips = ballinkoType == BallinkoType::Pro ? chipNumPro : chipNum;
        if (text) text->SetText(Utils::GetGainNumberString(chips));
        HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditDelay, chips, kGold);
    }

    // Shows and credits the first item of a gauge's list; further items are ignored. An empty list
    // or an unset slot ends the method before the credit, whereas an unset count or icon only
    // leaves its part of the slot untouched.
    void ShowItem(const std::vector<MsgCommonItem>& items, const ObjectRef& slot, const Ref<Image>& icon,
                  const Ref<Text>& count) {
        if (items.empty() || !slot) return;
        const MsgCommonItem& item = items.front();
        slot->SetActive(true);
        if (count) count->SetText(std::to_string(item.itemCount));
        HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditDelay, item.itemCount, item.itemId);
        // An item without an icon keeps the picture that the slot already has.
        if (const auto sprite = BallinkoRewardIcon(item.itemId); sprite && icon) icon->SetSprite(sprite);
    }

    void OnBtnOK() {
        // The event goes out while this panel still exists; its destruction comes last.
        EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PAID_EFFECT);
        RewardRefundedData::CheckRefunded();
        Destroy(Object());
    }
};

/// Sells a paid game of the Pro board, showing how far the gauges have come.
class BallinkoProUnlock final : public Component {
public:
    static void Describe(Members<BallinkoProUnlock>& m) {
        REEF_FIELDS(BallinkoProUnlock, reward1, reward2, price, ballinkoBall1, ballinkoBall2, ballinkoBall3, tip1, tip2,
                    tip3);
        m.Method("OnBtnOK", &BallinkoProUnlock::OnBtnOK);
        m.Method("OnBtnCancel", &BallinkoProUnlock::OnBtnCancel);
    }

    Ref<Image> reward1, reward2;
    Ref<Text> price;
    Ref<BallinkoGauge> ballinkoBall1, ballinkoBall2, ballinkoBall3;
    Ref<Image> tip1, tip2, tip3;

private:
    void OnWake() override {
        using namespace Ballinko;
        // The flag is down while the offer stands. `OnBtnOK` raises it again, and a confirmed
        // close leaves it down.
        isSocketReconnect = false;
        if (price) price->SetText(std::to_string(proPrice));
        // A plain game's offer shows only the price: the row of gauges and prizes, around gauge C, goes.
        if (ballinkoType != BallinkoType::Pro) {
            // The parent is switched off rather than the gauge, so everything beside gauge C under
            // it disappears too. The return then leaves gauges and tips undrawn.
            if (ballinkoBall3 && ballinkoBall3->Object().Parent()) ballinkoBall3->Object().Parent()->SetActive(false);
            return;
        }
        if (rewardA && reward1) reward1->SetSprite(BallinkoRewardIcon(rewardA->itemId));
        if (rewardB && reward2) reward2->SetSprite(BallinkoRewardIcon(rewardB->itemId));
        // The panel's gauges hold no count, so the model's hits are handed to them each time the
        // offer opens.
        if (ballinkoBall1) ballinkoBall1->ShowPro(ballAHit, kGaugeMove);
        if (ballinkoBall2) ballinkoBall2->ShowPro(ballBHit, kGaugeMove);
        if (ballinkoBall3) ballinkoBall3->ShowPro(ballCHit, kGaugeMove);
        // Compares the count that the board stored at its latest hit with the gauge's maximum.
        // With a maximum of 4, a last count of 3 gives the preservation picture; 4, or a count
        // beyond it, gives the refresh one.
        const auto mark = [](int last, int most) { return last < most ? "ballinko_preservation" : "ballinko_refresh"; };
        if (tip1) tip1->SetSprite(Asset::LoadSprite(kAtlas, mark(lastAHit, ballAMaxHit)));
        if (tip2) tip2->SetSprite(Asset::LoadSprite(kAtlas, mark(lastBHit, ballBMaxHit)));
        // Gauge C's tip depends on earlier presses of the buy button, counted in `buyCount`, and
        // not on its hits: at 0 it is hidden.
        if (tip3) tip3->Object().SetActive(buyCount > 0);
        if (tip3 && buyCount > 0) {
            tip3->SetSprite(Asset::LoadSprite(kAtlas, "ballinko_preservation"));
            tip3->SetNativeSize();
        }
    }

    void OnBtnOK() {
        using namespace Ballinko;
        isSocketReconnect = true;
        // A balance equal to the price is enough: at a price of 60, 59 leads to the store and 60
        // to the question whether to spend it.
        if (HandlerPlayerProperty::Inst().conch < proPrice) {
            StoreEx::Buy(proProductId, "", "幸运弹球", proPrice);
        } else {
            // The callback captures nothing and reads the product id from the model when it runs,
            // so it does not need this panel to be alive.
            MessageBox::Inst()->Show([] { NetSender::OrderTransaction(Ballinko::proProductId); }, nullptr,
                                     Config::StrFormat("string_xiaohaodianquanxingyuntanqiu", proPrice));
        }
        ++buyCount;
        EventCenter::Trigger(Events::EVT_BALLINKO_PRO_START);
    }

    /// The question stands in the offer's place, so that their shades do not darken the board twice over.
    void OnBtnCancel() {
        // Hidden and not destroyed, because a refusal to close brings this same object back with
        // its state intact.
        Object().SetActive(false);
        // Both answers are tied to this panel: the first closes the window and destroys the offer,
        // the last shows the offer again.
        MessageBox::Inst()->ShowWithDestroy({this,
                                             [this] {
                                                 EventCenter::Trigger(Events::EVT_BALLINKO_CLOSE);
                                                 Ballinko::isSocketReconnect = false;
                                                 Destroy(Object());
                                             }},
                                            nullptr, Config::Str("string_gangzhuguanbi"),
                                            {this, [this] { Object().SetActive(true); }});
    }
};

/// The chips of a plain game, credited as gold.
class BallinkoReward final : public Component {
public:
    static void Describe(Members<BallinkoReward>& m) {
        REEF_FIELDS(BallinkoReward, textChip);
        m.Method("OnBtnReceive", &BallinkoReward::OnBtnReceive);
    }

    Ref<Text> textChip;

private:
    void OnWake() override { Audio::PlayEffect("reward"); }

    // The gold is added at once when the panel starts, without the delay that the other reward
    // panel registers. `OnBtnReceive` therefore must not add it a second time.
    void OnStart() override {
        if (textChip) textChip->SetText("x" + Utils::GetGainNumberString(Ballinko::chipNum));
        HandlerPlayerProperty::Inst().AddGold(Ballinko::chipNum);
    }

    // Hangs on destruction and not on the button, so the notice check follows however the panel
    // goes, provided that no game is being played.
    void OnDestroy() override {
        if (!Game::playing) EventCenter::Trigger(Events::EVT_CHECK_POP_NOTICE);
    }

    void OnBtnReceive() {
        EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PAID_EFFECT);
        Destroy(Object());
    }
};

REEF_COMPONENT(BallinkoProReward);
REEF_COMPONENT(BallinkoProUnlock);
REEF_COMPONENT(BallinkoReward);

}  // namespace reef
