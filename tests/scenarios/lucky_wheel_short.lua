-- Short of conches for the spin, the player is offered a pack of them; once it is delivered the spin is bought without
-- asking again.
local store = require "lib.store"
local LuckyWheel = require "lib.lucky_wheel"

LuckyWheel.offer { conches = 300 }
tap "lucky_wheel_start/stage/rightRoot/btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait "message_box/btnOk"
sleep(0.4)
shot "short"
assert(text("message_box/tips"):find("幸运转转转", 1, true), text "message_box/tips")
tap "message_box/btnOk"
wait "message_box/btnOk"  -- the payment sheet
tap "message_box/btnOk"
store.collect()  -- the conches
wait_until(function() return ActivityLuckyWheelModel.activityStep == 2 end, 10)
assert(standin.requests("game/luck_roulette_buy") == 1)
sleep(1)
tap "lucky_wheel_start/stage/bottomRoot/btnStart"
wait("lucky_wheel_start/stage/result/btnGet", 20)
tap "lucky_wheel_start/stage/result/btnGet"
store.collect()
store.settle()
