-- The month card from the lobby's top row: bought with conches, and the next day its reward waits among the lobby's
-- popups, is claimed once, and is refused a second time.
local hud = require "lib.hud"
local store = require "lib.store"
local kLock = 3101

standin.set { conches = 300 }
login()
wait "member_btn"
sleep(0.5)
tap "member_btn"
wait "member/btnBuy"
sleep(0.6)
shot "offer"
tap "member/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("300", 1, true), "the confirmation names the price")
tap "message_box/btnOk"
wait_gone "member"
wait "message_box/btnOk"
tap "message_box/btnOk"
store.settle()
assert(store.conches() == 0)
wait_until(function() return Me.isMonthMember and Me.monthMemRemainDays == 30 end)

skip_time(86400)
enter_room(28001)
wait_gone "loading"
hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
wait "member_reward/btnReceive"
sleep(0.6)
shot "reward"
local gold, locks = standin.gold(), standin.item(kLock)
tap "member_reward/btnReceive"
store.collect()
store.settle()
assert(standin.gold() == gold + 20000 and standin.item(kLock) == locks + 1)
wait_gone "member_reward"
NetSender.SendFishMsg("game", "member_daily_reward")
sleep(0.5)
assert(standin.gold() == gold + 20000, "a day's reward is paid once")
