-- The offer can be given up before it is paid, after a warning of what it would have brought; the shop then opens as
-- usual, and the wheel's sign there tells its rules.
local store = require "lib.store"
local LuckyWheel = require "lib.lucky_wheel"

LuckyWheel.offer { conches = 400 }
tap "lucky_wheel_start/stage/btnClose"
wait "lucky_wheel_start/stage/reconfirm/box/btnGiveUp"
sleep(0.4)
shot "reconfirm"
assert(text "lucky_wheel_start/stage/reconfirm/box/totalGold":find("1,500,000", 1, true),
       text "lucky_wheel_start/stage/reconfirm/box/totalGold")
tap "lucky_wheel_start/stage/reconfirm/box/btnGiveUp"
wait_gone "lucky_wheel_start"
wait_until(function() return ActivityLuckyWheelModel.activityStep == 0 end, 5)
assert(standin.requests("game/abandon_luck_roulette") == 1)

store.open "tabGold"
tap "shop/luckyWheelIcon"
wait "lucky_wheel_info/btnOk"
sleep(0.4)
shot "rules"
tap "lucky_wheel_info/btnOk"
wait_gone "lucky_wheel_info"
store.settle()
assert(store.conches() == 100, store.conches())
