// What catches do for the dice board game: they count for its tasks and, in its rooms, fill the bar of dice.

#include "standin/hall/activities.h"
#include "standin/hall/monopoly.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

void OnCatch(const Catch& caught) {
    if (caught.seat.IsRobot()) return;
    Player& player = *caught.seat.player;
    CountForMonopolyTasks(player, MonopolyCounter::Catches);
    if (caught.fish.kind->type >= FishClass::Golden) CountForMonopolyTasks(player, MonopolyCounter::GoldenCatches);
    if (LotteryTypeOf(caught.seat.table.RoomId()) != "monopoly") return;

    const int dropped = AddToDiceBar(player, caught.worth);
    if (dropped > 0) player.Give({{kDice, dropped}});
    const Json info = MonopolyInfo(player, dropped > 0 ? caught.fish.id : 0, dropped);
    caught.seat.link->Send("game", "notify_monopoly_info", Json::Object({{"monopoly_info", info}}));
}

const OnFishTaken kCount{&OnCatch};

}  // namespace
}  // namespace reef::standin
