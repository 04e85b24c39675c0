// Where torpedoes come from: the day's free ones, the fish of a battle, and a purchase with conches.

#include <algorithm>

#include "activities/chance/shark_hunt/hunt_shark_views.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "player/logic.h"
#include "player/wallet.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"
#include "ui/windows/window_base.h"

namespace reef {

// The buttons for the free torpedoes and for the purchase only send requests; the window stays
// open until EVT_GET_FIRE_RESULT closes it. The amount to buy is kept in readyBuyCount, which the
// step buttons alter through Change, and Refresh brings it into range and onto the screen.
class HuntSharkGetTorpedo final : public WindowBase {
public:
    static void Describe(Members<HuntSharkGetTorpedo>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(HuntSharkGetTorpedo, buyCount, couponCount, btnSub, btnAdd, btnSub10, btnAdd10, drops,
                    readyBuyCount);
        m.Method("OnBtnGet", &HuntSharkGetTorpedo::OnBtnGet);
        m.Method("OnBtnFish", &HuntSharkGetTorpedo::OnBtnFish);
        m.Method("OnBtnBuy", &HuntSharkGetTorpedo::OnBtnBuy);
        m.Method("OpenShop", &HuntSharkGetTorpedo::OpenShop);
        m.Method("Buy", &HuntSharkGetTorpedo::Buy);
        m.Method("OnBtnSub", &HuntSharkGetTorpedo::OnBtnSub);
        m.Method("OnBtnAdd", &HuntSharkGetTorpedo::OnBtnAdd);
        m.Method("OnBtnSub10", &HuntSharkGetTorpedo::OnBtnSub10);
        m.Method("OnBtnAdd10", &HuntSharkGetTorpedo::OnBtnAdd10);
        m.Method("Refresh", &HuntSharkGetTorpedo::Refresh);
    }

    static constexpr int kPrice = 60;  ///< conches a torpedo
    // The bounds of one purchase, imposed by Refresh. The dearest one costs 999 * 60 = 59940, far
    // within an int.
    static constexpr int kLeast = 1, kMost = 999;

    void OnBtnGet() { NetSender::SendFishMsg("game", "getFirecracker"); }
    void OnBtnFish() { Logic::EnterRoom(0); }

    // Nothing is bought before the player confirms. The 10 torpedoes set at first cost 600: with
    // 600 conches the box leads to Buy, with 599 to OpenShop.
    void OnBtnBuy() {
        const int price = readyBuyCount * kPrice;
        if (HandlerPlayerProperty::Inst().conch < price)
            return MessageBox::Inst()->Show({this, &HuntSharkGetTorpedo::OpenShop}, nullptr,
                                            Config::StrFormat("string_dianquanbuzu2", price));
        MessageBox::Inst()->Show({this, &HuntSharkGetTorpedo::Buy}, nullptr,
                                 Config::StrFormat("string_xiaohaodianquangoumaifeidan", price));
    }
    void OpenShop() {
        Shop::ShowWindow("conch", true);
        BI::Inst().ReportBi(BIEvents::POP_SHOP_HUNT_SHARK);
    }
    // Sends the number of torpedoes and no price. The number is read when the box is confirmed,
    // not when it was opened.
    void Buy() { NetSender::SendFishMsg("game", "buyFirecrackerByConch", {{"buyCount", readyBuyCount}}); }

    void OnBtnSub() { Change(-1); }
    void OnBtnAdd() { Change(1); }
    void OnBtnSub10() { Change(-10); }
    void OnBtnAdd10() { Change(10); }

    // The clamp comes first, so that the buttons and both texts agree with the corrected number. A
    // step too far stops at the bound: 5 less 10 gives -5 and becomes 1, and 995 plus 10 becomes
    // 999.
    void Refresh() {
        readyBuyCount = std::clamp(readyBuyCount, kLeast, kMost);
        const bool least = readyBuyCount == kLeast, most = readyBuyCount == kMost;
        btnSub->SetInteractable(!least);
        btnSub10->SetInteractable(!least);
        btnAdd->SetInteractable(!most);
        btnAdd10->SetInteractable(!most);
        buyCount->SetText(std::to_string(readyBuyCount));
        couponCount->SetText(std::to_string(readyBuyCount * kPrice));
    }

    Ref<Text> buyCount, couponCount;
    Ref<Button> btnSub, btnAdd, btnSub10, btnAdd10;
    std::vector<Ref<Text>> drops;
    int readyBuyCount = 10;

private:
    void OnEnable() override {
        // OnStart shows the drops that the model already has; this shows them again when newer
        // data arrive.
        Hear(Events::EVT_UPDATE_NEW_YEAR_DATA, &HuntSharkGetTorpedo::ShowDrops);
        Hear(Events::EVT_GET_FIRE_RESULT, &HuntSharkGetTorpedo::CloseWindow);
    }
    void OnStart() override {
        ShowDrops();
        Refresh();
    }

    void Change(int by) {
        readyBuyCount += by;
        Refresh();
    }

    /// One figure for each text; kinds beyond the texts are left out, and texts beyond the kinds are blank.
    void ShowDrops() {
        size_t i = 0;
        // The kind itself is not shown, so the texts have to stand in the order in which fishDrop
        // yields its kinds.
        for (const auto& [kind, figure] : ActivityHuntShark::fishDrop) {
            if (i == drops.size()) break;
            drops[i++]->SetText(std::to_string(figure));
        }
        // Goes on where the first loop stopped: with 3 kinds and 5 texts, the last two lose
        // whatever an earlier call wrote.
        for (; i < drops.size(); ++i) drops[i]->SetText("");
    }
};

REEF_COMPONENT(HuntSharkGetTorpedo);

}  // namespace reef
