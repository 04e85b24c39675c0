#pragma once

#include <map>

#include <gmock/gmock.h>

#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/events/event_center.h"
#include "player/wallet.h"
#include "tests/support/client_fixture.h"

namespace reef {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ActivityFixture : public ClientFixture {
protected:
    using Amounts = std::vector<std::pair<int, int64_t>>;

    /// The wallet's pending credits as item and count.
    static Amounts Pending() {
        Amounts amounts;
        for (const auto& credit : HandlerPlayerProperty::Inst().evtLists) {
            amounts.emplace_back(credit.itemId, credit.count);
        }
        return amounts;
    }

    /// Puts the player on seat 2 of a table in a room of that kind.
    static void Sit(int roomKind, int multiple = 1) {
        const auto me = std::make_shared<PlayerInfo>();
        me->userId = kUserId;
        me->seatId = Game::seatId = 2;
        me->curWeapon = std::make_shared<PlayerInfo::WeaponInfo>(PlayerInfo::WeaponInfo::minWeaponId);
        me->curWeapon->multiple = multiple;
        Game::players = std::make_shared<Players>(std::vector<Shared<PlayerInfo>>{me});
        Game::roomId = roomKind * 10000 + 1;
        Game::playing = true;
    }

    /// Like `Hear`, and keeps the last arguments of each event in `args`.
    void Watch(std::initializer_list<std::string_view> events) {
        for (const std::string_view event : events) {
            EventCenter::ListenCS(event, this, [this](const std::string& name, const Args& given) {
                heard.push_back(name);
                args[name] = given;
            });
        }
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::map<std::string, Args> args;
};

}  // namespace reef
