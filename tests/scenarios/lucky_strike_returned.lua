-- A lucky strike that ended while the player was away hands back, at the login, what was paid for and never used:
-- the crystals left as the conches that they cost, and the scored box never opened. Both wait for the reward popup on
-- the screen, then show in popups of their own, conches first, and the wallet ends equal to the stand-in's.
local store = require "lib.store"

standin.set { conches = 500, notes = { lucky_strike_start = 1, lucky_strike = { eggs = 3, score = 160, claimed = { true } } } }
login()
wait_until(function() return store.conches() == 560 end)
store.open_a_reward()
local finished = 0
EventCenter.Listen("lottery_reward_ani_finish", function() finished = finished + 1 end)
sleep(0.5)
tap "reward_5/btnClose"

wait "reward_refunded_5/btnClose"
sleep(1)
shot "conches"
assert(text "reward_refunded_5/bonus/Text" == "鸿运当头已结束，未使用的源晶石已返还点券")
assert(find "reward_refunded_5/1" and not find "reward_refunded_5/2", "one cell of conches")
tap "reward_refunded_5/btnClose"

-- The next return opens in a popup of the same name as the one closed.
local box_line = "鸿运当头已结束，未领取的积分宝箱已返还"
wait_until(function() return find "reward_refunded_5/btnClose" and text "reward_refunded_5/bonus/Text" == box_line end)
sleep(1)
shot "box"
assert(finished == 0)
-- Left alone, the popup counts down and goes by itself, which ends the chain.
wait_gone("reward_refunded_5", 8)
assert(finished == 1)
store.settle()
