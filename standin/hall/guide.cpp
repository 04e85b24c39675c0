// A new player's guide. The tutorial is played on the client alone, so the stand-in only keeps its step and the wallet
// that the client declares, and pays that wallet once, within what the tutorial can yield.

#include "standin/hall/profile.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kFirstStep = 10010, kLastStep = 80010;
/// The steps that the client reports, each with the next; it passes those in between by itself.
const std::map<int, int> kNextStep{{kFirstStep, 10011}, {10011, 20010},     {20010, 30010},
                                   {30010, 40010},      {40010, 50010},     {50011, 60010},
                                   {60012, 70010},      {70011, kLastStep}, {kLastStep, 0}};

constexpr int64_t kOpeningGold = 4000, kMostGold = 60000, kMostDiamonds = 60;
/// The welcome gift's skill items, which the declared wallet leaves out.
const Goods kGiftItems{{3101, 2}, {3102, 2}};
constexpr int kUpgradedWeapon = 2102;

/// The shots after which each dock opens to a new player.
const std::pair<const char*, int> kDockShots[] = {{"DockFreeNewbieTask", 10},
                                                  {"DockFreeAutoFire", 30},
                                                  {"DockFreePearlGift", 150},
                                                  {"DockFreeAchievement", 250},
                                                  {"DockFreeSeason", 400}};
constexpr int kShotsOfANewPlayer = 500;

bool HasMetTheGuide(const Player& player) { return !player.notes.Get("guide").IsNull(); }

struct Progress {
    explicit Progress(const Player& player) {
        const Json note = HasMetTheGuide(player) ? player.notes.Get("guide") : Json::Object();
        const bool isNew = player.exp == 0;
        step = note.Int("step", isNew ? kFirstStep : 0);
        gold = note.Long("chip", kOpeningGold);
        diamonds = note.Long("diamond", 0);
        isOwed = note.Bool("owed", isNew);
    }

    Json Wallet() const { return Json::Object({{"chip", gold}, {"diamond", diamonds}}); }
    void Save(Player& player) const { player.notes.Set("guide", Wallet().Set("step", step).Set("owed", isOwed)); }

    void Declare(const Json& wallet) {
        gold = std::clamp<int64_t>(wallet.Long("chip"), 0, kMostGold);
        diamonds = std::clamp<int64_t>(wallet.Long("diamond"), 0, kMostDiamonds);
    }

    void Pay(Player& player) {
        player.Give({{kGold, gold}, {kDiamonds, diamonds}});
        player.Give(kGiftItems);
        player.weapon = std::max(player.weapon, kUpgradedWeapon);
        step = 0;
        isOwed = false;
        Save(player);
    }

    int step;
    int64_t gold, diamonds;
    bool isOwed;  ///< the wallet has yet to be paid
};

void CommitStep(Link& link, const Json& params) {
    Progress progress(*link.player);
    const auto finished = kNextStep.find(params.Int("missionId"));
    const bool accepted = progress.step != 0 && finished != kNextStep.end() && finished->first >= progress.step;
    if (accepted) {
        progress.step = finished->second;
        progress.Declare(params.Get("asset_info"));
        progress.Save(*link.player);
    }
    link.Send("game", "commit_user_guide_mission",
              Json::Object({{"reason", accepted ? 0 : 1}, {"next_mission_id", progress.step}}));
}

void Finish(Link& link, const Json& params) {
    Progress progress(*link.player);
    if (!progress.isOwed) return;
    progress.Declare(params);
    progress.Pay(*link.player);
}

/// The link may have broken between the last step and the request for the wallet.
void SettleUp(Link& link) {
    if (Progress progress(*link.player); progress.step == 0 && progress.isOwed) progress.Pay(*link.player);
}

void AddToGameData(Link& link, int gameId, Json& gdata) {
    if (gameId != kFishGameId) return;
    const Progress progress(*link.player);
    Json docks = Json::Object();
    for (const auto& [dock, shots] : kDockShots) docks.Set(dock, shots);
    gdata.Set("is_need_new_user_guide_v3", progress.step).Set("new_user_guide_asset_info", progress.Wallet());
    gdata.Set("is_user_guide_fast_forward", true).Set("room_user_guide_steps", docks);
}

void AddToSnapshot(Seat& seat, Json& snapshot) {
    const Player& player = *seat.player;
    snapshot.Set("is_new_user", HasMetTheGuide(player) && player.shots < kShotsOfANewPlayer ? 1 : 0);
}

const Request kRequests[] = {{"game/commit_user_guide_mission", &CommitStep}, {"game/new_user_guide_finish", &Finish}};
const OnLogin kSettleUp{&SettleUp};
const OnGameData kGameData{&AddToGameData};
const OnSnapshot kSnapshot{&AddToSnapshot};

}  // namespace
}  // namespace reef::standin
