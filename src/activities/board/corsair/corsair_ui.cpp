// The treasure map's button in a battle, and the compasses that fly to it from caught fish.

#include "activities/board/board_panels.h"
#include "activities/board/corsair_data.h"
#include "activities/board/drop_flight.h"
#include "battle/engine/battle_world.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/boss_events.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "player/wallet.h"
#include "ui/screen/ui.h"

namespace reef {
namespace {

namespace Data = GameCorsairData;
constexpr std::string_view kBundle = "ui_activity_corsair";
constexpr float kCreditSeconds = 30, kTipSeconds = 3;
constexpr DropFlight kFlight{600, 0.7f};
constexpr int kFirstBoss = 1501, kLastBoss = 1599;

}  // namespace

/// Compasses flying from a caught fish to the button; a boss's wait for the end of its show.
class CorsairItem final : public DropFlock {
public:
    static void Describe(Members<CorsairItem>& m) { m.Base<DropFlock>(); }

    void Init(int creditId, ObjectRef target) {
        const Ref<BattleWorld> world = BattleWorld::Current();
        // Without the fish there is nothing to fly; the credit falls due by itself.
        if (!world || !world->GetFishByFishId(Data::fishId)) return Destroy(Object());
        Aim(Data::fishId, target, Data::itemCount, creditId);
        const int kind = world->GetFishResID(fishId);
        if (kind >= kFirstBoss && kind <= kLastBoss) {
            EventCenter::Listen(Events::EVT_BOSS_END, this, &CorsairItem::OnEventBossEnd);
            return;
        }
        FlyOff();
    }

private:
    void OnDisable() override { EventCenter::Ignore(Events::EVT_BOSS_END, this, &CorsairItem::OnEventBossEnd); }

    void OnEventBossEnd(const Args& args) {
        if (args.Empty() || args.Int(0) != fishId) return;
        EventCenter::Ignore(Events::EVT_BOSS_END, this, &CorsairItem::OnEventBossEnd);
        startPos = Vec2(0);  // the boss has gone: from the middle, in the time that they would take from it
        FlyOff();
    }

    void FlyOff();
    void OnCredited() override;
};

/// The battle's button of the treasure map: the compasses held, the day's limit, and the flash as compasses land.
class CorsairUI final : public ListeningComponent {
public:
    static void Describe(Members<CorsairUI>& m) {
        m.Base<Component>();
        REEF_FIELDS(CorsairUI, countText, shangxianGo, effectGo);
        m.Method("OnClick", &CorsairUI::OnClick);
    }

    static void ShowStartPanel() {
        Me::isShowCorsirPanel = false;
        Audio::PlayEffect("window_show");
        LoadUnderView(kBundle, "corsair_start");
    }

    void OnClick() {
        Audio::PlayEffect("window_show");
        LoadUnderView(kBundle, "main");
    }

    static inline Ref<CorsairUI> inst;
    static inline Callback<void()> corsairdrop;

    Ref<Text> countText;
    ObjectRef shangxianGo, effectGo;

private:
    void OnEnable() override {
        Hear(Events::EVT_CORSAIR_NOTIFY_ITEM, &CorsairUI::OnEventNotifyInfo);
        Hear(Events::EVT_CORSAIR_ITEM_CHANGE, &CorsairUI::OnEventItemChange);
        Hear(Events::EVT_ITEM_INFO_CHG, &CorsairUI::OnEventItemChange);
    }
    void OnStart() override {
        OnEventItemChange();
        inst = this;
        corsairdrop = Callback<void()>(this, &CorsairUI::Flash);
        // A notice that an earlier button has handled is spent, so this one credits nothing again.
        OnEventNotifyInfo();
    }

    void OnEventItemChange() {
        countText->SetText(std::to_string(HandlerPlayerProperty::Inst().GetItemCount(Data::itemId)));
    }

    void OnEventNotifyInfo() {
        if (std::exchange(Data::isGetItem, false)) {
            // Compasses from no fish have nowhere to fly from, and the notice ends there, tip and all.
            if (Data::fishId == 0) return void(Data::isShowTip = false);
            const int credit =
                HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditSeconds, Data::itemCount, Data::itemId);
            if (const auto flight = Asset::LoadPrefab<CorsairItem>(UI::view, kBundle, "corsair_item"))
                flight->Init(credit, Object().Parent());
        }
        if (!std::exchange(Data::isShowTip, false)) return;
        shangxianGo->SetActive(true);
        CallAfter(kTipSeconds, [this] { shangxianGo->SetActive(false); });
    }

    void Flash() {
        effectGo->SetActive(false);
        effectGo->SetActive(true);
    }
};

void CorsairItem::FlyOff() {
    Fly(kFlight, Callback<void()>(this, [] {
            if (CorsairUI::corsairdrop) CorsairUI::corsairdrop();
        }));
}

void CorsairItem::OnCredited() {
    if (Me::isShowCorsirPanel) CorsairUI::ShowStartPanel();
}

REEF_COMPONENT(CorsairItem);
REEF_COMPONENT(CorsairUI);

}  // namespace reef
