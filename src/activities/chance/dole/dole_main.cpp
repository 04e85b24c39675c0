// The discount offer's window: two chip packs side by side, each with the reel that may add to it.

#include "activities/chance/dole_data.h"
#include "activities/tasks/benefit.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "core/utils/server_clock.h"
#include "core/utils/time_format.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/requests/rewards.h"
#include "net/requests/store.h"
#include "player/wallet.h"
#include "store/purchase/store_ex.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

using Pack = MsgDoleUpdate::GiftInfo;

constexpr char kOfferName[] = "超值大转盘";
// Seconds for which both buy buttons ignore further taps.
constexpr float kBuyPause = 1;
/// The pack's flourish before the reel takes over.
constexpr float kBoughtFlourish = 0.67f;
constexpr int kPercent = 100;

}  // namespace

// OnStart asks for the offer and hides the packs until EVT_DOLE_UPDATE brings it; OnUpdate then
// fills both sides and starts the countdown. A buy button leads either to the store or to a
// confirmation that orders the pack. EVT_DOLE_BUY plays the bought side's flourish, after which
// ToReel closes this window and opens the reel's.
class DoleMain final : public WindowBase {
public:
    static void Describe(Members<DoleMain>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(DoleMain, anim, countdown, extraLeft, extraRight, buyTxtLeft, buyTxtRight, extraTxtLeft,
                    extraTxtRight, priceLeft, priceRight, addLeftCount, addRightCount, addLeftIcon, addRightIcon,
                    reelLeftRoot, reelRightRoot, addition, LeftPart, RightPart, LeftBuyIcon, LeftBuyText, RightBuyIcon,
                    RightBuyText, PopKind);
        m.Method("OnBtnBuyLeft", &DoleMain::OnBtnBuyLeft);
        m.Method("OnBtnBuyRight", &DoleMain::OnBtnBuyRight);
        m.Method("OnBtnClose", &DoleMain::OnBtnClose);
        m.Method("SetKind", &DoleMain::SetKind);
    }

    /// For the module, which names why the window came up.
    void SetKind(const std::string& kind) {
        PopKind = kind;
        if (kind == Events::EVT_AUTO_POPUP_DOLE_MAIN) EventCenter::Trigger(Events::EVT_CLOSE_NEAR_SALE_DIRECTLY);
    }

private:
    void OnWake() override {
        WakeStill();
        // Stays set from waking until OnDisable clears it.
        Benefit::isDoleMainShow = true;
    }

    void OnEnable() override {
        Hear(Events::EVT_DOLE_UPDATE, &DoleMain::OnUpdate);
        Hear(Events::EVT_DOLE_REELS, &DoleMain::OnReels);
        Hear(Events::EVT_DOLE_BUY, &DoleMain::OnBought);
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        Benefit::isDoleMainShow = false;
        LobbyPopNotice::inst.ShowNotice();
    }

    void OnStart() override {
        NetSender::DoleUpdate();
        // Hidden until there is an offer to fill them with; OnUpdate shows them again.
        for (const ObjectRef& part : Parts()) part->SetActive(false);
    }

    std::array<ObjectRef, 6> Parts() const {
        return {LeftPart, RightPart, LeftBuyIcon, LeftBuyText, RightBuyIcon, RightBuyText};
    }

    void OnUpdate() {
        const auto& offer = DoleData::info;
        if (!offer) return;
        for (const ObjectRef& part : Parts()) part->SetActive(true);
        // An update can come more than once, so the old timer goes before a new one starts. The
        // direct Tick fills the text at once instead of a second later.
        CancelCall(&DoleMain::Tick);
        Tick();
        CallEvery(1, 1, &DoleMain::Tick);
        FillPack(offer->gift1, "dole_txt_yellow_{0}", extraLeft, buyTxtLeft, extraTxtLeft, priceLeft);
        FillPack(offer->gift2, "dole_txt_purple_{0}", extraRight, buyTxtRight, extraTxtRight, priceRight);
        // Builds the reels from whatever values are held. If they are missing, SetReel requests
        // them and EVT_DOLE_REELS brings control back to OnReels.
        OnReels();
        // The right pack's count alone decides whether the extra items of both packs are shown.
        addition->SetActive(offer->rightAddItemCount > 0);
        if (offer->rightAddItemCount > 0) {
            addLeftIcon->SetSprite(Asset::LoadSprite("atlas_icon", offer->leftAddItemIcon));
            addRightIcon->SetSprite(Asset::LoadSprite("atlas_icon", offer->rightAddItemIcon));
            addLeftCount->SetText(std::to_string(offer->leftAddItemCount));
            addRightCount->SetText(std::to_string(offer->rightAddItemCount));
        }
    }

    void OnReels() {
        if (!DoleData::info) return;
        DoleData::SetReel(reelLeftRoot, DoleData::info->gift1);
        DoleData::SetReel(reelRightRoot, DoleData::info->gift2);
    }

    // The badge pattern is an argument, so it needs fmt::runtime: fmt checks only constant
    // patterns at compile time.
    static void FillPack(const Pack& pack, std::string_view badge, const Ref<Image>& extra, const Ref<Text>& gold,
                         const Ref<Text>& extraGold, const Ref<Text>& price) {
        // A multiple of 2 becomes 200, so the left pack loads "dole_txt_yellow_200".
        extra->SetSprite(
            Asset::LoadSprite("atlas_dole", fmt::format(fmt::runtime(badge), pack.maxMultiple * kPercent)));
        gold->SetText(Utils::FormatNumber(pack.gold));
        // Widened before multiplying: 1,500,000,000 gold times 2 would not fit 32 bits.
        extraGold->SetText(Utils::FormatNumber(int64_t{pack.gold} * pack.maxMultiple));
        price->SetText(std::to_string(pack.price));
    }

    void Tick() {
        const int64_t left = DoleData::info->endTime - Utils::GetTimeStamp();
        // Zero is still written, so the display can end on it; below zero the timer stops and the
        // last text stays. The window remains open.
        if (left < 0) return CancelCall(&DoleMain::Tick);
        countdown->SetText(Utils::FormatCountdown(left));
    }

    void OnBtnBuyLeft() {
        if (DoleData::info) Buy(DoleData::info->gift1);
    }
    void OnBtnBuyRight() {
        if (DoleData::info) Buy(DoleData::info->gift2);
    }

    void Buy(const Pack& pack) {
        // The flag is read and set in one step and shared by both packs, so a tap on the other
        // pack within the pause is ignored too.
        if (std::exchange(btnClicked, true)) return;
        CallAfter(kBuyPause, [this] { btnClicked = false; });
        // At a price of 30, a balance of 29 goes to the store, while 30 is enough and asks for
        // confirmation.
        if (HandlerPlayerProperty::Inst().conch < pack.price) {
            return StoreEx::Buy(pack.prodId, "", kOfferName, pack.price);
        }
        // The product id is copied into the callback, because an update may replace the offer, and
        // `pack` with it, while the box is open.
        MessageBox::Inst()->Show([productId = pack.prodId] { NetSender::OrderTransaction(productId); }, nullptr,
                                 Config::StrFormat("string_goumaichaozhidazhuanpan", pack.price));
    }

    void OnBought() {
        // The sides are told apart by product id. If the purchase or the offer is unknown, the
        // right side's flourish plays.
        const bool left =
            DoleData::buyGift && DoleData::info && DoleData::buyGift->prodId == DoleData::info->gift1.prodId;
        anim->Play(left ? "dole_left" : "dole_right");
        CallAfter(kBoughtFlourish, &DoleMain::ToReel);
    }

    // DoleWin takes over from here: its collect button and its OnDisable both switch the wallet's
    // syncing back on.
    void ToReel() {
        // The reel shows the purchase; "user_info" must not show it first.
        HandlerPlayerProperty::Inst().IsSyncUserInfo = false;
        CloseWindow();
        UIPopup::Load("ui_dole", "dole_win", false);
    }

    void OnBtnClose() { CloseWindow(); }

    Ref<Animator> anim;
    Ref<Text> countdown;
    Ref<Image> extraLeft, extraRight;
    Ref<Text> buyTxtLeft, buyTxtRight, extraTxtLeft, extraTxtRight, priceLeft, priceRight, addLeftCount, addRightCount;
    Ref<Image> addLeftIcon, addRightIcon;
    ObjectRef reelLeftRoot, reelRightRoot, addition;
    ObjectRef LeftPart, RightPart, LeftBuyIcon, LeftBuyText, RightBuyIcon, RightBuyText;
    std::string PopKind;
    bool btnClicked = false;
};

REEF_COMPONENT(DoleMain);

}  // namespace reef
