-- The week card from the lobby's button: bought with conches, its reward claimed that day and refused a second time;
-- the next day the reward waits again, among the lobby's popups. The wallet and the items end as the server has them.
local hud = require "lib.hud"
local store = require "lib.store"
local sizes = require "lib.sizes"
local kLock, kFreeze = 3101, 3102
local held = HandlerPlayerProperty.inst

local function claim(days)
    wait "member_week/btnReceive"
    wait_until(function() return Me.weekMemRemainDays == days end)
    assert(text("member_week/desc"):find(tostring(days), 1, true), "the window shows the days left")
    local gold, locks, freezes = standin.gold(), standin.item(kLock), standin.item(kFreeze)
    tap "member_week/btnReceive"
    store.collect()
    store.settle()
    assert(standin.gold() == gold + 20000 and standin.item(kLock) == locks + 5 and standin.item(kFreeze) == freezes + 5)
    wait_until(function()
        return held:GetItemCount(kLock) == locks + 5 and held:GetItemCount(kFreeze) == freezes + 5
    end)
    wait_gone "member_week/btnReceive"
    assert(text("member_week/desc"):find("已领取", 1, true))
    NetSender.SendFishMsg("game", "member_week_reward")
    sleep(0.5)
    assert(standin.gold() == gold + 20000, "a day's reward is paid once")
end

standin.set { conches = 120 }
login()
wait "btnMemberWeek"
sleep(0.5)
tap "btnMemberWeek"
wait "member_week/btnBuy"
sleep(0.6)
shot "offer"
assert(text("member_week/price"):find("120", 1, true), "the price is the catalogue's")
assert(not find "member_week/btnReceive", "nothing to claim without a card")
local gold = standin.gold()
tap "member_week/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("120点券", 1, true), "the confirmation names the price")
tap "message_box/btnOk"
store.collect()
store.settle()
assert(store.conches() == 0 and standin.gold() == gold + 120000)
wait_until(function() return Me.isWeekMember end)
sleep(0.3)
shot "bought"
claim(7)
tap "member_week/btnClose"
wait_gone "member_week"

skip_time(86400)
tap "btnMemberWeek"
wait "member_week/btnReceive"
assert(Me.weekMemRemainDays == 6 and Me.weekMemCanCheckin, "a new day's reward waits")
tap "member_week/btnClose"
wait_gone "member_week"
enter_room(28001)
wait_gone "loading"
hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
wait "member_week/btnReceive"
sleep(0.6)
shot "reward"
claim(6)

sizes.shots "claimed"
