// The arena's window in the lobby: the player's day, the buckets of prizes, the week's champion and the entry; with the
// lobby's button that asks for it.

#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_buckets.h"
#include "activities/battle_events/arena/arena_lists.h"
#include "config/arena.h"
#include "config/fish.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "engine/text/date_time.h"
#include "engine/widgets/text.h"
#include "net/requests/arena.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "ui/docks/dock.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_arena_lobby";

// Shared by the direct way in and by the fee question's confirm button, so both enter the same
// room.
void Enter() { Logic::EnterRoom(Arena::kRoomId, false); }

}  // namespace

/// The lobby's entry: it asks for the player's day, and the reply opens the window.
class ArenaBtn final : public Component {
public:
    static void Describe(Members<ArenaBtn>& m) { m.Method("OnBtnArena", &ArenaBtn::OnBtnArena); }

private:
    // Opens nothing itself; the window depends on the reply, which fills the shared state that
    // OnStart reads.
    void OnBtnArena() { NetSender::MatchInfo(); }
};

/// Shown while the lobby's room list has the arena's room.
class DockArena final : public Dock {
public:
    DockArena() : Dock("ui_arena", "arena_btn", Position::Left, 0, false) {}

private:
    void OnStart() override {
        // Looked up once at the start, so a room that joins the list later does not bring the
        // button up through this code.
        if (RoomList::GetRoomInfo(Arena::kRoomId)) Show();
    }
};

class ArenaMain final : public WindowBase {
public:
    static void Describe(Members<ArenaMain>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(ArenaMain, textScore, textRank, textTime, weekChanpionName, weekChanpionScore, rewardNumber,
                    textTitle, scrollView, btnText, btnImage, textFee, textChanllge);
        m.Method("OnBtnStart", &ArenaMain::OnBtnStart);
        m.Method("OnBtnKing", &ArenaMain::OnBtnKing);
        m.Method("OnBtnRanking", &ArenaMain::OnBtnRanking);
        m.Method("OnBtnReward", &ArenaMain::OnBtnReward);
        m.Method("OnBtnTask", &ArenaMain::OnBtnTask);
        m.Method("OnBtnRule", &ArenaMain::OnBtnRule);
        m.Method("OnBtnLeft", &ArenaMain::OnBtnLeft);
        m.Method("OnBtnRight", &ArenaMain::OnBtnRight);
    }

    /// The battle scene's way into a match once the room has loaded.
    static void MatchEnter() { NetSender::ArenaQuickStart(); }

    /// Whether the player may start a match; it says why not.
    static bool GetChallengeState() {
        // Guards the front() below, which is undefined on an empty list. This refusal and the next
        // are silent; the two after them tell the player.
        if (Arena::matchList.empty()) return false;
        const auto scene = Config::GetScene(Arena::matchList.front().sceneName);
        if (!scene) return false;  // a room that the tables do not know cannot be entered
        // The cannon is checked before the gold, so a player who lacks both sees one message,
        // about the cannon. Meeting a minimum exactly is enough in both checks.
        if (Me::weaponId < scene->Min_Bet) {
            MessageBox::Inst()->Show(Config::Str("string_arena_refused_cannon"));
            return false;
        }
        if (HandlerPlayerProperty::Inst().gold < scene->Min_Gold) {
            MessageBox::Inst()->Show(Config::Str("string_arena_refused_gold"));
            return false;
        }
        return true;
    }

private:
    void OnStart() override {
        if (!Arena::arenaInfo) return;  // it opens with the reply that brings the day
        const MsgArenaInfo& info = *Arena::arenaInfo;
        // A score of 0 and a rank of 0 both stand for nothing yet and show dashes.
        textScore->SetText(
            Config::StrFormat("string_arena_score", info.score == 0 ? "--" : std::to_string(info.score)));
        textRank->SetText(Config::StrFormat("string_arena_rank", info.rank == 0 ? "--" : std::to_string(info.rank)));
        // The title's date comes from the server's time, not from the device's clock, though it is
        // expressed in local time.
        const DateTime day = DateTime::Local(int64_t{info.svTime} * kMsPerSecond);
        textTitle->SetText(Config::StrFormat("string_arena_title", day.month, day.day));
        // The champion is a keyed record that may lack its entries, so each key is tested before
        // at() reads it. A champion without "s" still shows the name, with dashes for the score.
        const bool hasChampion = info.weekCp.contains("nm");
        weekChanpionName->SetText(hasChampion ? info.weekCp.at("nm").AsString() : "--");
        weekChanpionScore->SetText(hasChampion && info.weekCp.contains("s") ? info.weekCp.at("s").AsString() : "--");
        ShowEntry(info);
        FillBuckets();
        Audio::PlayMusic("bg_lobby_match");
    }

    void OnDestroy() override {
        // Gives the lobby its music back. It runs even if OnStart returned early and had not
        // changed the music.
        Audio::PlayMusic("bg_lobby");
        WindowBase::OnDestroy();
    }

    void ShowEntry(const MsgArenaInfo& info) {
        // A state outside the known range leaves the entry as the template has it. The check
        // relies on kFree being the lowest of the states and kUnderWay the highest.
        if (info.state < MsgArenaInfo::kFree || info.state > MsgArenaInfo::kUnderWay) return;
        // The button has two looks: a plain caption for a free or resumed match, or an image with
        // the fee beside it. Switching all four parts from one flag keeps the looks from mixing.
        const bool costs = info.state == MsgArenaInfo::kCostsFee;
        btnText->Object().SetActive(!costs);
        btnImage->SetActive(costs);
        textFee->Object().SetActive(costs);
        textChanllge->Object().SetActive(costs);
        if (costs) textFee->SetText(std::to_string(info.fee));
        if (!costs)
            btnText->SetText(
                Config::Str(info.state == MsgArenaInfo::kUnderWay ? "string_arena_resume" : "string_arena_free"));
    }

    void FillBuckets() {
        const ObjectRef content = scrollView->Find("viewport/content");
        content->DestroyChildren();
        // The last prize row gets no card: 7 rows give the indices 0 to 5, which are the six
        // buckets of the card table.
        for (int index = 0; index <= Config::GetArenaRewardCount() - 2; ++index) {
            if (const auto cell = Asset::LoadPrefab<ArenaYestCell>(content, kBundle, "arena_yest_cell"))
                cell->SetData(index);
        }
    }

    void OnBtnStart() { Arena::StartMatch(); }
    void OnBtnKing() { NetSender::ArenaFishFamous(); }
    void OnBtnRanking() { NetSender::ArenaFishRanking(); }
    void OnBtnReward() { NetSender::ArenaRewardList(); }
    void OnBtnTask() { UIPopup::Load(kBundle, "arena_task", false); }
    void OnBtnRule() { UIPopup::Load(kBundle, "arena_rule", false); }
    void OnBtnLeft() { ArenaScrollTo(*this, scrollView, 0); }
    void OnBtnRight() { ArenaScrollTo(*this, scrollView, 1); }

    Ref<Text> textScore, textRank, textTime, weekChanpionName, weekChanpionScore, rewardNumber, textTitle;
    ObjectRef scrollView;
    Ref<Text> btnText;
    ObjectRef btnImage;
    Ref<Text> textFee, textChanllge;
};

// Defined here because it needs ArenaMain's check, and that class exists in this file alone. Both
// the window's button and the prize list's rows come through it, so a condition added here holds
// for both. Before the day has arrived it does nothing.
void Arena::StartMatch() {
    if (!arenaInfo) return;
    // A match under way skips the checks, so a player whose gold has since fallen below the
    // minimum can still get back into it.
    if (arenaInfo->state != MsgArenaInfo::kUnderWay && !ArenaMain::GetChallengeState()) return;
    // The server charges the fee on entry; the client only asks first.
    if (arenaInfo->fee <= 0) return Enter();
    // Entry now waits for the confirm button. The lambda captures nothing, which lets the plus
    // sign turn it into a plain function pointer.
    MessageBox::Inst()->Show(
        +[] { Enter(); }, nullptr, Config::StrFormat("string_arena_fee_ask", arenaInfo->fee));
}

REEF_COMPONENT(ArenaBtn);
REEF_COMPONENT(DockArena);
REEF_COMPONENT(ArenaMain);

}  // namespace reef
