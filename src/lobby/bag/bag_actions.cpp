// What the bag's buttons do, by the action key of the chosen item.

#include <algorithm>

#include "boot/downloads/res.h"
#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/bag/bag_dialogs.h"
#include "lobby/bag/user_bag.h"
#include "net/net_sender.h"
#include "net/requests/bag.h"
#include "player/bag.h"
#include "player/me.h"
#include "store/offers/cannon_gift_views.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// What a click does, kept apart from the action key because many keys share one effect. OnBtnClick
// handles each value in a case of its own, so a new value needs a case there.
enum class Effect {
    Sell,
    Buy,
    PhoneCard,
    Give,
    FragmentOpen,
    RandomBox,
    Resolve,
    ComposeArtifact,
    ComposeBomb,
    LaserBox,
    WingBox,
    SkinCard,
    RareUpgrade,
    CannonGift,
    Popup,
    ThemeExchange,
    Torpedo,
    Egg,
    TreasureMap,
    FragmentJump,
    ArenaBox,
    // A click on one of these logs an error, whereas Nothing ignores it silently.
    NotBuilt,
    Nothing
};

/// A button's caption and colour.
struct Look {
    std::string_view label;
    // Chooses both the button's sprite and the caption's font, so the two match.
    bool green = false;
};

constexpr Look kUse{"string_shiyong"}, kSell{"string_chushou"}, kBuy{"string_goumai"}, kGive{"string_zengsong", true},
    kCompose{"string_hecheng", true}, kSplit{"分解"};

// One row for each key. The bundle and window are read for CannonGift and Popup only;
// OpenTreasureMap names its own. A row that gives no look gets the yellow kUse.
struct Action {
    std::string_view key;
    Effect effect;
    Look look = kUse;
    std::string_view bundle = {}, window = {};
};

// FindAction takes the first match, so a key must stand here once: a second row with the same key
// would never be reached. Otherwise the order of the rows does not matter.
constexpr Action kActions[] = {
    {"sell", Effect::Sell, kSell},
    {"buy", Effect::Buy, kBuy},
    {"phone_card", Effect::PhoneCard},
    {"give", Effect::Give, kGive},
    {"suipianfenjie", Effect::FragmentOpen, kSplit},
    {"shenqisuipianlihe", Effect::RandomBox},
    {"resolve", Effect::Resolve, kSplit},
    {"shenqisuipian", Effect::ComposeArtifact, kCompose},
    {"combo", Effect::ComposeBomb, kCompose},
    {"jiguangbaoxiang1", Effect::LaserBox},
    {"jiguangbaoxiang2", Effect::LaserBox},
    {"jiguangbaoxiang3", Effect::LaserBox},
    {"jiguangbaoxiang4", Effect::LaserBox},
    {"yushenhuanyilihe", Effect::WingBox},
    {"rongyaozhiguanglihe", Effect::WingBox},
    {"guangsuchuansuolihe", Effect::WingBox},
    {"zhandouzhiyi", Effect::WingBox},
    {"bainiaochaofenglihe", Effect::WingBox},
    {"hanbinghuanyulihe", Effect::WingBox},
    {"caishen", Effect::SkinCard},
    {"dahuangfeng", Effect::SkinCard},
    {"hongtaoqishi", Effect::SkinCard},
    {"ruishouyingchun", Effect::SkinCard},
    {"longtoupao", Effect::SkinCard},
    {"longwang", Effect::SkinCard},
    {"taotie", Effect::SkinCard},
    {"shouhuzhe", Effect::SkinCard},
    {"lueduozhe", Effect::SkinCard},
    {"zhandouleiting", Effect::SkinCard},
    {"dianfengzhanshen", Effect::SkinCard},
    {"jijiazhixin", Effect::RareUpgrade},
    {"wujipaotailihe", Effect::CannonGift, kUse, "ui_shop_newer", "cannon_gift_open"},
    {"xuanwupaotailihe", Effect::CannonGift, kUse, "ui_shop_newer", "cannon_gift_open"},
    {"alisuipian", Effect::Popup, kUse, "ui_warcraft", "warcraft_main"},
    {"zhubajiesuipian", Effect::Popup, kUse, "ui_warcraft", "warcraft_main"},
    {"sunwukongsuipian", Effect::Popup, kUse, "ui_warcraft", "warcraft_main"},
    {"nezhasuipian", Effect::Popup, kUse, "ui_warcraft", "warcraft_main"},
    {"pantao", Effect::Popup, kUse, "ui_uproar_in_heaven", "main"},
    {"hatch", Effect::Popup, kUse, "ui_hatch", "hatch_main"},
    {"qifuling", Effect::Popup, kUse, "ui_lucky_coming", "main"},
    {"choujiangquan", Effect::Popup, kUse, "ui_lucky_lottery", "main"},
    {"xueqiu", Effect::ThemeExchange},
    {"labazhou", Effect::ThemeExchange},
    {"ruyifu", Effect::ThemeExchange},
    {"jiaozi", Effect::ThemeExchange},
    {"tanghulu", Effect::ThemeExchange},
    {"shengdanmao", Effect::ThemeExchange},
    {"yuanxiao", Effect::ThemeExchange},
    {"chouma", Effect::ThemeExchange},
    {"torpedo", Effect::Torpedo},
    {"egg", Effect::Egg},
    {"haidaobaozang", Effect::TreasureMap, kUse, "ui_activity_corsair", "main"},
    {"suipiantiaozhuan", Effect::FragmentJump},
    {"pvp_baoxiang", Effect::ArenaBox},
    {"jubaopen", Effect::NotBuilt},
    {"lianjinlu", Effect::NotBuilt},
    {"fantianyin", Effect::NotBuilt},
    {"shengyanchibanglihe", Effect::Nothing},
    {"xiaolingshi", Effect::Nothing},
    {"jingpinzongzi", Effect::Nothing},
    {"weekly_champion", Effect::Nothing},
    {"wishweelsuipian", Effect::Nothing, kCompose},
    {"putongzongzi", Effect::Nothing},
    {"shop_reset_card", Effect::Nothing},
    {"dalingshi", Effect::Nothing},
    {"cangbaotu", Effect::Nothing},
    {"donghuangzhong", Effect::Nothing},
    {"putongbaoxiang", Effect::Nothing},
    {"zhaohunjing", Effect::Nothing},
    {"small_gold_hammer", Effect::Nothing},
    {"yuquan", Effect::Nothing},
    {"chaojibaoxiang", Effect::Nothing},
    {"nengliangzhixin", Effect::Nothing},
    {"wishweel", Effect::Nothing},
    {"small_firecracker", Effect::Nothing},
    {"huanqiubaoxiang", Effect::Nothing},
    {"big_firecracker", Effect::Nothing},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for an
// unknown key. Both callers then leave without doing anything.
const Action* FindAction(std::string_view key) {
    const auto found = std::ranges::find(kActions, key, &Action::key);
    return found == std::end(kActions) ? nullptr : found;
}

// Serves both directions: composing artifacts and bombs, and splitting crystals.
constexpr int kPiecesToCompose = 10;
constexpr int kRareCannon = 109;
constexpr int kFirstCrystal = 3111, kLastCrystal = 3114;
// Indexed by itemId - kFirstCrystal, so 3111 takes entry 0 and 3113 takes entry 2, "string_huang".
// The order and the length must stay in step with the id range above.
constexpr std::string_view kCrystalColours[] = {"string_zi", "string_lan", "string_huang", "string_hong"};

/// The VIP level that some items need before they can be bought, and what the player is told.
struct VipGate {
    int itemId, least;
    std::string_view text;
};

// An item that is not listed has no VIP condition. The level itself is enough: item 3126 is
// refused at level 4 and allowed at level 5.
constexpr VipGate kVipGates[] = {
    {3110, 2, "string_xuyaoVIP2cainenggoumaihedanjinengo"},
    {3126, 5, "string_xuyaoVIP5cainenggoumaichaojihedanjinengo"},
    {ItemId::FURY, 3, "string_xuyaoVIP3cainenggoumaikuangbaojinengo"},
    {3135, 4, "string_xuyaoVIP4cainenggoumaigonghuihaojiaoo"},
};

/// The arena's own name for it.
constexpr std::string_view kOpenArenaBox = "EVT_TO_OPEN_PVP_BAOXIANG";

// Takes a text key, not finished text. It returns void, which lets a caller refuse and leave in
// one statement with "return Tell(...)".
void Tell(std::string_view key) { MessageBox::Inst()->Show(Config::Str(key)); }

void ShowActivity(std::string_view name) { EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {"activity", name}); }

}  // namespace

void UserBag::SetButtonText(Button& button, Text& label, const std::string& key) {
    const Action* action = FindAction(key);
    // An unknown key leaves the button as it was, with the colour and caption of the item chosen
    // before, because nothing has been changed yet.
    if (!action) return;
    button.GetComponent<Image>()->SetSprite(
        Asset::LoadSprite("atlas_common", action->look.green ? "common_btn_green" : "common_btn_yellow"));
    label.SetFont(Asset::LoadFnt(action->look.green ? "fnt_btn_green" : "fnt_btn_yellow"));
    label.SetText(Config::Str(action->look.label));
}

// Opens one of the bag's dialogs and hands it the chosen item's id, and does nothing more if the
// load yields no dialog. The bag itself stays open underneath.
template <class Dialog>
void UserBag::OpenDialog(std::string_view name) {
    if (const auto dialog = UIPopup::Load<Dialog>("ui_bag", name, false)) dialog->SetData(_curSelectItemId);
}

void UserBag::Confirm(const std::string& text, void (*order)(int itemId)) {
    // The id is copied when the box opens, so choosing another item before confirming cannot
    // redirect the order. The order is a plain function pointer and can capture nothing, which is
    // why the id reaches it as an argument.
    MessageBox::Inst()->Show([order, itemId = _curSelectItemId] { order(itemId); }, nullptr, text);
}

// Closes the bag exactly once, before or after the download is requested, as closeFirst says. The
// finish callback may run when the window is gone, so it must not use the bag; the ones passed
// below capture nothing.
void UserBag::DownloadThen(const std::string& group, Callback<void(bool)> finish, bool closeFirst) {
    if (closeFirst) CloseWindow();
    Res::SyncGroups(nullptr, std::move(finish), {group});
    if (!closeFirst) CloseWindow();
}

void UserBag::OpenTreasureMap() {
    const GroupNames group{"ui_activity_corsair"};
    // A result above 0 ends this attempt with a message and leaves the bag open. No finish
    // callback was given, so the map does not open by itself later and the player has to click
    // again.
    if (Res::SyncGroups(nullptr, nullptr, group) > 0) return Tell("string_haidaoxiazaitishi");
    // The view is attached to the main canvas and not to the bag, which is destroyed next.
    if (const ObjectRef view = World::Find("/main_canvas")) Asset::LoadPrefab(view, "ui_activity_corsair", "main");
    Destroy(Object());
}

void UserBag::OnBtnClick(const std::string& key) {
    const auto entry = Bag::GetItemInfoById(_curSelectItemId);
    const auto item = entry ? Config::GetItem(entry->itemId) : nullptr;
    const Action* action = FindAction(key);
    // The chosen item may be gone from the bag, have no configuration or carry an unknown key.
    // Each of these ends the click silently, and the cases below can use all three pointers
    // without a test.
    if (!entry || !item || !action) return;

    // The requests below differ in the id they take: the bag entry's own id, the item id, the item
    // id plus kServerOffset, or the configured serve_id. Keep the form that each one uses when
    // changing a case.
    const int itemId = entry->itemId;
    switch (action->effect) {
        case Effect::Sell: return OpenDialog<BagSellItem>("bag_sell");
        case Effect::Give: return OpenDialog<BagSendItem>("bag_send");
        case Effect::PhoneCard: return OpenDialog<BagUseCard>("bag_card_use");
        case Effect::Buy: {
            // Checked before the stock limit, so a player who fails both is told about the VIP
            // level.
            for (const VipGate& gate : kVipGates) {
                if (itemId == gate.itemId && Me::vipLevel < gate.least) return Tell(gate.text);
            }
            // With 99 held of at most 99, the purchase dialog would have no room to offer, so it
            // is not opened. Whether the player has enough diamonds is left to the dialog.
            if (entry->count >= item->maxNumber) return Tell("string_daojushuliangshangxian");
            return OpenDialog<BagBuyItem>("bag_buy");
        }
        // The success is told when the server has said so.
        case Effect::FragmentOpen: return NetSender::SendFishMsg("item", "open", {{"itemId", entry->id}});
        case Effect::RandomBox: return NetSender::SendFishMsg("item", "openrandom", {{"itemId", entry->id}});
        case Effect::Resolve: {
            // This range check also guards the array index on the next line, so it has to come
            // first.
            if (itemId < kFirstCrystal || itemId > kLastCrystal) return;
            const std::string colour = Config::Str(kCrystalColours[itemId - kFirstCrystal]);
            // Ten pieces are enough and nine are not. The colour is already translated here and
            // goes into the message as its argument.
            if (_curSelectItemNum < kPiecesToCompose)
                return Tell(Config::StrFormat("string_nindeshuijingbuzu10ge", colour));
            return Confirm(Config::StrFormat("string_shifoufenjie10gejingshi", colour),
                           [](int id) { NetSender::RequestResolve(id + ItemId::kServerOffset); });
        }
        // The count is checked before asking, because the order carries only an id and no number
        // of pieces.
        case Effect::ComposeArtifact:
            if (_curSelectItemNum < kPiecesToCompose) return Tell("string_hechengshenqixuyao10gexiangtong");
            return Confirm(Config::Str("string_shifoushiyong10geshenqisuipian"),
                           [](int id) { NetSender::ComboArtifact(id + ItemId::kServerOffset); });
        case Effect::ComposeBomb:
            if (_curSelectItemNum < kPiecesToCompose) return Tell("string_nindehedanbuzu10ge");
            // This order names no item, so the id that Confirm passes is ignored.
            return Confirm(Config::Str("string_shifoushiyong10gehedanhecheng"), [](int) { NetSender::ComboNbomb(); });
        // Four keys lead here, and the key is sent along with the item id.
        case Effect::LaserBox: return NetSender::BagUseLaserBox(key, itemId);
        case Effect::WingBox: return NetSender::SendUseWingBox(itemId + ItemId::kServerOffset);
        case Effect::SkinCard: return NetSender::WeaponUseFromBag(item->serve_id);
        case Effect::RareUpgrade: return NetSender::BatteryUpgrade(itemId, kRareCannon);
        // Two keys share this window, so it has to be told which item was used. Unlike Popup, this
        // leaves the bag open.
        case Effect::CannonGift:
            if (const auto dialog = UIPopup::Load<CannonGiftOpen>(action->bundle, action->window, false))
                dialog->SetData(itemId);
            return;
        // These windows are given no item, so the result of the load is not kept. The bag closes
        // even if nothing was loaded.
        case Effect::Popup: UIPopup::Load(action->bundle, action->window, false); return CloseWindow();
        // The callback ignores its result and shows the activity either way, whereas Torpedo shows
        // its own only when the result is true.
        case Effect::ThemeExchange:
            return DownloadThen(
                "activity", [](bool) { ShowActivity("theme_exchange"); }, false);
        case Effect::Torpedo:
            return DownloadThen(
                "activity",
                [](bool done) {
                    if (done) ShowActivity("狩猎大白鲨");
                },
                false);
        // The only download that closes the bag first, so the window is already told to close even
        // if the callback runs at once.
        case Effect::Egg:
            return DownloadThen(
                "activity", [](bool) { ShowActivity("鸿运当头"); }, true);
        case Effect::TreasureMap: return OpenTreasureMap();
        case Effect::FragmentJump: EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, {"cannon"}); return CloseWindow();
        // Sends the id of the bag entry, not the item id, and leaves the bag open.
        case Effect::ArenaBox: return EventCenter::Trigger(kOpenArenaBox, {entry->id});
        // The player is shown nothing; only the log names the key.
        case Effect::NotBuilt: return Log::Error("the bag's {} is not built", key);
        case Effect::Nothing: return;
    }
}

}  // namespace reef
