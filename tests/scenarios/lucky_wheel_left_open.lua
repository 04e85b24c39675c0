-- A spin whose result was never seen is told again at the next login: the lobby opens the result at once, and its
-- countdown collects by itself.
local store = require "lib.store"

standin.set { notes = { luckyWheel = { step = 2, base = 300000, price = 60, round = 1, index = 2 } } }
login()
wait("lucky_wheel_start/stage/result/btnGet", 10)
sleep(1.5)
shot "result"
assert(text "lucky_wheel_start/stage/result/buyMultiple" == "200%", text "lucky_wheel_start/stage/result/buyMultiple")
assert(text "lucky_wheel_start/stage/result/totleGold":find("600,000", 1, true))
assert(not find "lucky_wheel_start/stage/btnClose")
wait_gone("lucky_wheel_start", 15)
store.collect()
store.settle()
assert(standin.requests("game/close_luck_roulette_settle_tip") == 1)
assert(ActivityLuckyWheelModel.activityStep == 0)
