// The level-up windows of the battle: one for each level gained, in turn, each crediting its rewards when collected.

#include <deque>

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "engine/anim/animator.h"
#include "engine/render/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "ui/windows/ui_popup.h"

namespace reef {

using LevelUpItems = OrderedMap<int, int>;

/// The window of one level-up.
class LevelUp final : public Component {
public:
    static void Describe(Members<LevelUp>& m) {
        REEF_FIELDS(LevelUp, textLevel, count1, count2, count3, icon1, icon2, icon3, anim, recoveryTime);
        m.Method("OnBtnGet", &LevelUp::OnBtnGet);
    }

    void Init(int level, int gold, int diamonds, const LevelUpItems& items) {
        gainGold = gold;
        gainDiamond = diamonds;
        gainItems = items;
        auto& wallet = HandlerPlayerProperty::Inst();
        // The three ids are kept because `OnBtnGet` triggers the credits by id. An item that is
        // not in the map is registered, and shown, with a count of 0.
        evtId1 = wallet.RegisterPropertyEvent(kCreditSeconds, diamonds, ItemId::kDiamond);
        evtId2 = wallet.RegisterPropertyEvent(kCreditSeconds, CountOf(kLock), kLock);
        evtId3 = wallet.RegisterPropertyEvent(kCreditSeconds, CountOf(kFreeze), kFreeze);
        textLevel->SetText(std::to_string(level));
        count1->SetText(std::to_string(diamonds));
        count2->SetText(std::to_string(CountOf(kLock)));
        count3->SetText(std::to_string(CountOf(kFreeze)));
        for (const auto& [icon, sprite] :
             {std::pair{icon1, "icon_diamond"}, {icon2, "icon_lock"}, {icon3, "icon_frozen"}})
            icon->SetSprite(Asset::LoadSprite("atlas_icon", sprite));
        anim->Play("level_up_show");
        Audio::PlayEffect("level_up");
    }

private:
    static constexpr float kCreditSeconds = 10, kLandedScale = 0.1f, kAboveWallet = 100;
    static constexpr int kLock = 3101, kFreeze = 3102;

    /// A missing item counts 0.
    int CountOf(int item) const {
        const auto found = gainItems.find(item);
        return found == gainItems.end() ? 0 : found->second;
    }

    /// Collects once: a second tap while the window goes would open the next level twice.
    void OnBtnGet() {
        // `exchange` returns the old value, so the first tap sees false and goes on, and later
        // taps see true and leave.
        if (std::exchange(collected, true)) return;
        anim->Play("level_up_hide");
        // Destruction waits for the length of the hide clip; at once, it would cut the animation
        // off.
        Destroy(Object(), anim->LengthOf("level_up_hide"));
        // `LevelUpView` answers this by dropping the finished level and opening the next one,
        // while this window may still be playing its hide clip.
        EventCenter::Trigger(Events::EVT_HIDE_LEVEL_UP);
        // Seats exist only in the battle scene. Elsewhere the flight is left out, but the credits
        // below are still triggered.
        if (Global::currentScene == "game") {
            const int seat = Position::GetRelativeSeat(Game::seatId);
            // Diamonds fly to a point 100 above the seat's property display, the two items to its
            // cannon.
            Fly(count1->Object().Parent(), Position::GetPropertyPositionUI(seat) + Vec2(0, kAboveWallet));
            for (const Ref<Text>& item : {count2, count3})
                Fly(item->Object().Parent(), Position::GetCannonPositionUI(seat));
        }
        for (const int id : {evtId1, evtId2, evtId3}) EventCenter::Trigger(PropertyEvents::event_add_property, {id});
    }

    void Fly(const ObjectRef& node, Vec2 screenPoint) {
        const SceneObject& screen = Canvas::Above(Object())->Root().Object();
        // The point is given in the space of the root canvas, while the move works in the space of
        // the node's parent, so it is converted through world space.
        const Vec3 goal = node->Parent()->ToLocal(screen.ToWorld(Vec3(screenPoint, 0)));
        RunAction(node, GAction::Spawn(GAction::MoveTo(recoveryTime, goal)->Ease(EaseType::QuadOut),
                                       GAction::ScaleTo(recoveryTime, kLandedScale, kLandedScale, 1)));
    }

    Ref<Text> textLevel, count1, count2, count3;
    Ref<Image> icon1, icon2, icon3;
    Ref<Animator> anim;
    float recoveryTime = 1;
    int gainGold = 0, gainDiamond = 0;  ///< the gold is the server's to pay, and is neither shown nor credited here
    LevelUpItems gainItems;
    int evtId1 = 0, evtId2 = 0, evtId3 = 0;
    bool collected = false;
};

/// Queues the level-ups of the battle and opens their windows one at a time.
class LevelUpView final : public ListeningComponent {
public:
    static void Describe(Members<LevelUpView>&) {}

private:
    struct LevelUpData {
        int level = 0, chip = 0, dmd = 0;
        LevelUpItems items;
    };

    void OnEnable() override {
        Hear(Events::EVT_LEVEL_UP, &LevelUpView::OnLevelUp);
        Hear(Events::EVT_HIDE_LEVEL_UP, &LevelUpView::OnHideLevelUp);
    }

    void OnLevelUp(const Args& args) {
        // The entry stays at the head while its window is up, so the size tells whether one is
        // open. Of three level-ups in a row, the first opens a window and the other two wait for
        // `OnHideLevelUp`.
        list.push_back({args.Int(0), args.Int(1), args.Int(2), args.Get<LevelUpItems>(3)});
        if (list.size() == 1) Open();
    }

    void OnHideLevelUp() {
        // `pop_front` on an empty deque is undefined, so a hide event with nothing queued must
        // stop here.
        if (list.empty()) return;
        list.pop_front();
        if (!list.empty()) Open();
    }

    void Open() {
        const LevelUpData& head = list.front();
        // `Init` copies the items, which matters because the head is popped while the window is
        // still on its way out.
        if (const auto window = UIPopup::Load<LevelUp>("ui_game", "level_up", false))
            window->Init(head.level, head.chip, head.dmd, head.items);
    }

    std::deque<LevelUpData> list;
};

REEF_COMPONENT(LevelUp);
REEF_COMPONENT(LevelUpView);

}  // namespace reef
