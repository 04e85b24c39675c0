-- A gold pack that carries the wheel brings its offer; the spin is paid in conches, the rings stop on the server's
-- draw, and the result is collected with the wallet ending as the server has it.
local store = require "lib.store"
local LuckyWheel = require "lib.lucky_wheel"
local sizes = require "lib.sizes"

local window = LuckyWheel.offer({ conches = 400, gold = 1000 }, function()
  assert(find "shop/luckyWheelIcon", "the shop shows the wheel while it is on")
end)
shot "offer"
assert(text "lucky_wheel_start/stage/rightRoot/btnBuy/price" == "60")
assert(text "lucky_wheel_start/stage/rightRoot/purchaseGold":find("300", 1, true))

tap "lucky_wheel_start/stage/rightRoot/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("60", 1, true))
tap "message_box/btnOk"
wait_until(function() return ActivityLuckyWheelModel.activityStep == 2 end, 5)
-- Until the result is seen, a pack brings no other spin, and neither the shop nor the lobby offers one.
wait_until(function() return not ActivityLuckyWheelModel.isActivityOpen end, 2)
assert(#ActivityLuckyWheelModel.shopList == 0)
sleep(1)
shot "revealed"
local wheel = find "lucky_wheel_start/stage/wheel"
assert(wheel.localPosition.x == 0 and wheel.localPosition.y == -100, "the wheel comes down to its place for the spin")
assert(wheel.localScale.x == 1)
resize(1024, 768)
sleep(0.3)
shot "revealed_1024x768"
resize(1136, 640)
assert(not find "lucky_wheel_start/stage/btnClose", "the offer can no longer be given up once paid")
tap "lucky_wheel_start/stage/bottomRoot/btnStart"
sleep(5)
shot "spinning"
wait("lucky_wheel_start/stage/result/btnGet", 20)
sleep(0.5)
shot "result"
sizes.shots("result", 0.3)
assert(played "activity_lucky_wheel_get_reward" == 1)
tap "lucky_wheel_start/stage/result/btnGet"
wait_gone("lucky_wheel_start", 5)
store.collect()
store.settle()
assert(standin.requests("game/close_luck_roulette_settle_tip") == 1)
assert(ActivityLuckyWheelModel.activityStep == 0)
assert(ActivityLuckyWheelModel.isActivityOpen and #ActivityLuckyWheelModel.shopList == 4, "the packs carry the wheel again")
assert(store.conches() == 400 - 300 - 60, store.conches())
