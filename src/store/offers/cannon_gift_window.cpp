// A cannon gift box on offer: its entry among the shop's offers, and the window that buys any number of boxes, with
// the cannon and wings that they may hold and the odds of each prize.

#include <algorithm>
#include <cmath>

#include "config/cannons.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/server_clock.h"
#include "engine/text/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/equipment/equipment_combine.h"
#include "net/net_sender.h"
#include "player/wallet.h"
#include "store/offers/cannon_gift_data.h"
#include "store/offers/cannon_gift_views.h"
#include "ui/notices/common_tips.h"
#include "ui/notices/message_box.h"
#include "ui/widgets/pointer_components.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

using Product = MsgCannonGiftList::Product;

// A double, so that dividing by it keeps the part of a day that CannonGiftItem::SetData rounds up.
constexpr double kDaySeconds = 86'400;
constexpr float kCheckSeconds = 1, kCarouselSeconds = 3, kPreviewDelay = 0.01f;
/// Contents that are boxes themselves: their icon shows the odds instead of a hint.
constexpr int kBoxItems[] = {3451, 3452};
// Added to a wing's id for EquipmentCombine::LoadWing; Config::GetConfigWing takes the id without
// it.
constexpr int kWingKindOffset = 10000;

// Does nothing when the view has no such image.
void SetIcon(const Ref<Image>& image, std::string_view atlas, std::string_view sprite) {
    if (image) image->SetSprite(Asset::LoadSprite(atlas, sprite));
}

}  // namespace

/// The odds of a preview text, "reward:odds|...|note". An entry without ":" is a reward whose odds are not told.
struct CannonGiftOdds {
    // Parallel lists: odds[i] belongs to rewards[i], and both have the same length.
    std::vector<std::string> rewards, odds;
    std::string note;

    // "A:5%|B|Note" gives the rewards A and B, the odds "5%" and "", and the note "Note". A text
    // without "|" is all note.
    explicit CannonGiftOdds(std::string_view preview) {
        auto entries = Strings::Split(preview, '|');
        if (entries.empty()) return;
        note = entries.back();
        // The note has to leave the list before the loop, or it would be taken for a reward.
        entries.pop_back();
        for (const std::string& entry : entries) {
            const size_t colon = entry.find(':');
            // Without a colon `colon` is npos, and the substring is then the whole entry.
            rewards.push_back(entry.substr(0, colon));
            // The empty odds hold the place of the reward, so that the two columns stay level line
            // by line.
            odds.push_back(colon == std::string::npos ? "" : entry.substr(colon + 1));
        }
    }
};

// The purchase window of one offer. SetData fills it from the offer, and the buttons and the
// slider then change `buyCount`, from which ShowQuantity derives the texts. A purchase goes from
// OnBtnBuy through a confirmation to SendBuy, and the window closes when the bought event comes
// back. It also closes when its own offer ends.
class CannonGiftWindow final : public WindowBase {
public:
    static void Describe(Members<CannonGiftWindow>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(CannonGiftWindow, eqpt, wingName, icons, counts, desc, descContent, count, price, slider, preview,
                    previewTitle, previewRewards, previewOdds, previewnote, btnPrevWing, btnNextWing, buyCount,
                    wingIndex);
        m.Method("SetData", &CannonGiftWindow::SetData);
        m.Method("OnBtnClose", &CannonGiftWindow::OnBtnClose);
        m.Method("OnBtnBuy", &CannonGiftWindow::OnBtnBuy);
        m.Method("OnBtnAdd", &CannonGiftWindow::OnBtnAdd);
        m.Method("OnBtnAdd10", &CannonGiftWindow::OnBtnAdd10);
        m.Method("OnBtnSub", &CannonGiftWindow::OnBtnSub);
        m.Method("OnBtnSub10", &CannonGiftWindow::OnBtnSub10);
        m.Method("OnBtnMax", &CannonGiftWindow::OnBtnMax);
        m.Method("OnBtnNextWing", &CannonGiftWindow::OnBtnNextWing);
        m.Method("OnBtnPrevWing", &CannonGiftWindow::OnBtnPrevWing);
        m.Method("OnBtnWing", &CannonGiftWindow::OnBtnWing);
        m.Method("OnBtnGiftBox", &CannonGiftWindow::OnBtnGiftBox);
        m.Method("OnBtnPreview", &CannonGiftWindow::OnBtnPreview);
    }

    // Keeps a copy of the offer, which the later handlers read. OnStart's delayed preview needs
    // that copy as well, so this has to be called right after loading.
    void SetData(const Product& offer) {
        BI::Inst().ReportBi(BIEvents::CANNON_GIFT_WINDOW_OPEN, {"proj_gift_id", offer.prodId});
        data = offer;
        // Contents beyond the slots of the view are not shown, and an image without a matching
        // count text is not used.
        const size_t slots = std::min(icons.size(), counts.size());
        for (size_t i = 0; i < slots; ++i) {
            // A slot is the icon's cell, which takes the press.
            const ObjectRef cell = icons[i]->Object().Parent();
            // Slots past the end of the contents are hidden; the `continue` keeps the loop from
            // reading an item that does not exist.
            const bool used = i < offer.items.size();
            cell->SetActive(used);
            if (!used) continue;
            const MsgCommonItem& item = offer.items[i];
            SetIcon(icons[i], "atlas_icon", Config::GetItemIcon(item.itemId));
            counts[i]->SetText("x" + std::to_string(item.itemCount));
            // A slot answers a press in one way only: a box opens the odds through its button, and
            // other items show their name and description through the tip.
            const bool isBox = std::ranges::find(kBoxItems, item.itemId) != std::end(kBoxItems);
            if (const auto button = cell->GetComponent<Button>()) button->SetEnabled(isBox);
            if (const auto tip = cell->GetComponent<ActivityTipsPointer>()) {
                tip->SetEnabled(!isBox);
                if (const auto row = Config::GetItem(item.itemId)) {
                    tip->title = Config::Str(row->itemName);
                    tip->desc = Config::Str(row->itemDesc);
                }
            }
        }
        desc->SetText(offer.tips);
        // The preferred height depends on the text, so this must come after desc->SetText. The
        // content is then moved back to its origin.
        descContent->SetOffsets({0, 0}, {0, desc->PreferredHeight()});
        descContent->SetAnchoredPosition({0, 0});
        previewTitle->SetText(offer.title + Config::Str("string_jiangligailan"));
        const CannonGiftOdds odds(offer.preview);
        // Rewards and odds are joined into two texts with equal numbers of lines, which makes row
        // i of one belong to row i of the other.
        previewRewards->SetText(Strings::Join(odds.rewards, "\n"));
        previewOdds->SetText(Strings::Join(odds.odds, "\n"));
        previewnote->SetText(odds.note);
        ShowQuantity();
    }

    // Reports how long the window was open, so the report comes before the window is destroyed.
    void OnBtnClose() {
        BI::Inst().ReportBi(BIEvents::CANNON_GIFT_WINDOW_CLOSE, {"proj_gift_id", data.prodId, "proj_param01", Open()});
        Destroy(Object());
    }

    void OnBtnSub() { Step(BIEvents::CANNON_GIFT_BTN_SUB, -1); }
    void OnBtnSub10() { Step(BIEvents::CANNON_GIFT_BTN_SUB, -10); }
    void OnBtnAdd() { Step(BIEvents::CANNON_GIFT_BTN_ADD, +1); }
    void OnBtnAdd10() { Step(BIEvents::CANNON_GIFT_BTN_ADD, +10); }
    // The report carries the quantity from before the jump. The slider shows a share of MostBoxes,
    // so the maximum is 1, and it is set without notifying because `buyCount` is already right.
    void OnBtnMax() {
        ReportQuantity(BIEvents::CANNON_GIFT_BTN_MAX);
        buyCount = MostBoxes();
        slider->SetValueWithoutNotify(1);
        ShowQuantity();
    }

    void OnBtnNextWing() { TurnWings(+1); }
    void OnBtnPrevWing() { TurnWings(-1); }
    void OnBtnWing() { BI::Inst().ReportBi(BIEvents::CANNON_GIFT_CLICK_WING, {"proj_gift_id", data.prodId}); }

    void OnBtnGiftBox() {
        BI::Inst().ReportBi(BIEvents::CANNON_GIFT_PREVIEW_OPEN, {"proj_gift_id", data.prodId});
        preview->SetActive(true);
        // OnBtnPreview subtracts this to report how long the odds were shown.
        tickOpenPreview = Utils::Tick();
    }

    void OnBtnPreview() {
        BI::Inst().ReportBi(BIEvents::CANNON_GIFT_PREVIEW_CLOSE,
                            {"proj_gift_id", data.prodId, "proj_param01", Utils::Tick() - tickOpenPreview});
        preview->SetActive(false);
    }

    // Sends nothing itself: too few conches lead to the question that opens the top-up, enough of
    // them to the one that confirms the price.
    void OnBtnBuy() {
        ReportQuantity(BIEvents::CANNON_GIFT_BTN_BUY);
        // Widened before multiplying, since a product of two ints can leave their range: 100 boxes
        // at 50,000,000 make 5,000,000,000. A balance equal to the total is enough.
        const int64_t total = int64_t{buyCount} * data.newPrice;
        if (HandlerPlayerProperty::Inst().conch < total) {
            return MessageBox::Inst()->Show({this, &CannonGiftWindow::GoTopUp}, nullptr,
                                            Config::Str("string_dianquanbuzu3"));
        }
        MessageBox::Inst()->Show({this, &CannonGiftWindow::SendBuy}, nullptr,
                                 Config::StrFormat("string_xiaohaodianquanduihuan", total, "", data.title));
    }

    Ref<EquipmentCombine> eqpt;
    Ref<Text> wingName;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    Ref<Text> desc;
    ObjectRef descContent;
    Ref<Text> count, price;
    Ref<UISlider> slider;
    ObjectRef preview;
    Ref<Text> previewTitle, previewRewards, previewOdds, previewnote;
    /// Shown only while there are wings to turn through.
    ObjectRef btnPrevWing, btnNextWing;

    // The window's own copy, which stays whole when CannonGiftItem::CheckEnd removes the offer
    // from the shared list.
    Product data;
    // `buyCount` stays between 1 and MostBoxes. `wingIndex` is a position in `data.wings`, not the
    // id of a wing.
    int buyCount = 1, wingIndex = 0;
    // Clock readings from which the reported durations are taken.
    int64_t tickOpenWindow = 0, tickOpenPreview = 0;

private:
    void OnStart() override {
        slider->onValueChanged.Add(this, &CannonGiftWindow::OnSlider);
        slider->OnPointerUpCallback = {this, &CannonGiftWindow::OnSliderReleased};
        // ShowPreview reads `data`, so SetData must have run by the time this delay is over.
        CallAfter(kPreviewDelay, &CannonGiftWindow::ShowPreview);
        // The carousel turns through the same handler as the next arrow. With one wing or none,
        // TurnWings leaves the picture as it is.
        CallEvery(kCarouselSeconds, kCarouselSeconds, &CannonGiftWindow::OnBtnNextWing);
        tickOpenWindow = Utils::Tick();
        EventCenter::Listen(Events::EVT_GUNBOX_BUY_PRODUCT, this, &CannonGiftWindow::OnBought);
        EventCenter::Listen(Events::EVT_GUNBOX_END, this, &CannonGiftWindow::OnEnded);
    }

    // Mirrors the two registrations of OnStart, so that the event centre keeps no handler of a
    // window that is gone.
    void OnDestroy() override {
        EventCenter::Ignore(Events::EVT_GUNBOX_BUY_PRODUCT, this, &CannonGiftWindow::OnBought);
        EventCenter::Ignore(Events::EVT_GUNBOX_END, this, &CannonGiftWindow::OnEnded);
        WindowBase::OnDestroy();
    }

    // The time since OnStart, in the units of Utils::Tick.
    int64_t Open() const { return Utils::Tick() - tickOpenWindow; }

    /// An offer that names no limit still sells one box at a time.
    int MostBoxes() const { return std::max(1, data.buyMax); }

    // Callers that change the quantity call this first, so the report tells what it was at the
    // press.
    void ReportQuantity(int eventId) const {
        BI::Inst().ReportBi(eventId, {"proj_gift_id", data.prodId, "proj_param01", buyCount});
    }

    // With at most 20 boxes, 15 + 10 stops at 20 and puts the slider at 1, while 5 - 10 stops at 1
    // and puts it at 0.05. Setting the slider without notifying keeps OnSlider from working the
    // quantity out a second time from a rounded share.
    void Step(int eventId, int step) {
        ReportQuantity(eventId);
        buyCount = std::clamp(buyCount + step, 1, MostBoxes());
        slider->SetValueWithoutNotify(static_cast<float>(buyCount) / static_cast<float>(MostBoxes()));
        ShowQuantity();
    }

    // Turns the slider's share into whole boxes: with at most 20, 0.33 gives 6.6 and so 7 boxes.
    // The far left gives 0, which the clamp lifts to 1. The slider itself is not moved to the
    // rounded share.
    void OnSlider(float value) {
        buyCount =
            std::clamp(static_cast<int>(std::nearbyint(value * static_cast<float>(MostBoxes()))), 1, MostBoxes());
        ShowQuantity();
    }

    // Reporting on release gives one event for a drag, where OnSlider runs for every change of
    // value.
    void OnSliderReleased() { BI::Inst().ReportBi(BIEvents::CANNON_GIFT_SLIDE, {"proj_gift_id", data.prodId}); }

    // Has to follow any change of `buyCount`, as neither text updates by itself. The price is
    // computed in 64 bits, like the total in OnBtnBuy.
    void ShowQuantity() {
        count->SetText(std::to_string(buyCount));
        price->SetText(std::to_string(int64_t{buyCount} * data.newPrice));
    }

    /// An offer without wings shows its cannon alone.
    void ShowPreview() {
        // 0 stands for no wing, which ShowWing understands. The check for an empty list also keeps
        // `at` from throwing.
        const int wing = data.wings.empty() ? 0 : data.wings.at(wingIndex);
        // Arrows that could only turn to the same wing again would be buttons that do nothing.
        const bool turns = data.wings.size() > 1;
        if (btnPrevWing) btnPrevWing->SetActive(turns);
        if (btnNextWing) btnNextWing->SetActive(turns);
        ShowWing(wing);
        eqpt->LoadCannon(data.cannonId, 1);
    }

    // Ids of 0 or less mean no wing: the name says so and LoadWing gets a plain 0 without the
    // offset. A wing of id 7 is loaded as 10007. The name also falls back to that text when the
    // configuration has no row for the id.
    void ShowWing(int wing) {
        const auto row = wing > 0 ? Config::GetConfigWing(wing) : nullptr;
        wingName->SetText(row ? Config::Str(row->name) : Config::Str("string_gunbox_no_wing"));
        eqpt->LoadWing(wing > 0 ? wing + kWingKindOffset : 0, 1, false);
    }

    void TurnWings(int step) {
        BI::Inst().ReportBi(BIEvents::CANNON_GIFT_CHANGE_WING, {"proj_gift_id", data.prodId});
        const int wings = static_cast<int>(data.wings.size());
        if (wings == 0) return;
        // Adding `wings` keeps the left side from going negative, since % in C++ keeps the sign:
        // with three wings, going back from 0 gives (0 - 1 + 3) % 3 = 2, and going on from 2 gives
        // 0.
        const int next = (wingIndex + step + wings) % wings;
        // With a single wing the next one is the same, and loading it again is spared.
        if (next == wingIndex) return;
        wingIndex = next;
        ShowWing(data.wings.at(wingIndex));
    }

    // Runs when the player agrees to top up: the window gives way to the shop's conch tab.
    void GoTopUp() {
        Destroy(Object());
        EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, {"conch"});
    }

    // Only sends the request. The window stays until the bought event reaches OnBought.
    void SendBuy() {
        NetSender::SendFishMsg("gunbox", "buy_product", {{"product_id", data.prodId}, {"buy_count", buyCount}});
    }

    void OnBought() {
        BI::Inst().ReportBi(BIEvents::CANNON_GIFT_BUY_SUCCESS, {"proj_gift_id", data.prodId, "proj_param01", Open()});
        Destroy(Object());
    }

    // CannonGiftItem::CheckEnd sends the id of the offer that ended as the first argument; the end
    // of another offer leaves this window open.
    void OnEnded(const Args& args) {
        if (args.String(0) == data.prodId) Destroy(Object());
    }
};

void CannonGiftItem::Describe(Members<CannonGiftItem>& m) {
    m.Base<Component>();
    REEF_FIELDS(CannonGiftItem, title, time_, icon, oldPrice, price);
    m.Method("SetData", &CannonGiftItem::SetData);
    m.Method("OnBtnItem", &CannonGiftItem::OnBtnItem);
}

// Can be called again on the same entry to show another offer, as it replaces the texts, the copy
// and the timer.
void CannonGiftItem::SetData(const Product& offer) {
    data = offer;
    title->SetText(offer.title);
    const double left = static_cast<double>(offer.endTime - Utils::GetTimeStamp());
    // A started day counts as a whole one: 90,000 seconds left are about 1.04 days and show as 2.
    // The text is set only here; the timer below does not refresh it.
    time_->SetText(Config::StrFormat("string_shengyutian", static_cast<int64_t>(std::ceil(left / kDaySeconds))));
    SetIcon(icon, "atlas_shop", offer.icon);
    oldPrice->SetText(Config::StrFormat("string_yuanjiayuan", offer.oldPrice));
    price->SetText(Config::StrFormat("string_Xdianquan", offer.newPrice));
    // Cancelled first so that a repeated call leaves one check running instead of adding another.
    CancelCall(&CannonGiftItem::CheckEnd);
    CallEvery(kCheckSeconds, kCheckSeconds, &CannonGiftItem::CheckEnd);
}

// The load may give no window, and then the press does nothing.
void CannonGiftItem::OnBtnItem() {
    if (const auto window = UIPopup::Load<CannonGiftWindow>("ui_shop_newer", "cannon_gift_window", true))
        window->SetData(data);
}

// The end time itself already counts as over. The timer stops first so that the end is announced
// once, and the offer leaves the list before the event, so listeners that read the list no longer
// find it.
void CannonGiftItem::CheckEnd() {
    if (Utils::GetTimeStamp() < data.endTime) return;
    CancelCall(&CannonGiftItem::CheckEnd);
    CannonGift::Remove(data.prodId);
    EventCenter::Trigger(Events::EVT_GUNBOX_END, {data.prodId});
}

REEF_COMPONENT(CannonGiftWindow);
REEF_COMPONENT(CannonGiftItem);

}  // namespace reef
