-- The request for a rating: a boss caught asks for it, the next lottery draw ends with the rating window, and a
-- praise is told to the stand-in and rewarded.
local hud = require "lib.hud"
local store = require "lib.store"
standin.robots(0)
standin.schedule "none"
standin.catches "always"
hud.sit { items = { [3903] = 1 }, notes = { lotteryFishNum = 5, lotteryPool = 1500000 } }

tap "skill_lock"
standin.spawn "boss_1542"
wait_until(function() return standin.player().notes.rating ~= nil end, 30)
wait_until(function() return Lottery.lotteryFishNum == 5 end, 10)
wait_until(function() return not Game.play.isSkillLock end, 20)

tap "btnBonus"
wait_until(function() return wait "counter".localScale.x == 1 end, 3)
tap "counter"
wait "lottery_window"
sleep(0.8)
tap "lottery_window/mainButton"
wait "message_box"
tap "message_box/btnOk"
wait("lottery_window/pickHint", 6)
tap "draw/card1"
wait("lottery_window/btnContinue", 4)
tap "lottery_window/btnContinue"
wait_gone("lottery_card", 12)
wait("rating_main_android", 12)
sleep(0.6)
shot "rating"
-- The desktop has no store to rate in: the praise is thanked and rewarded at once, and the window goes.
local gold = standin.gold()
tap "rating_main_android/btnRating"
wait_gone("rating_main_android", 5)
wait_until(function() return standin.player().notes.rating.paid end, 5)
sleep(1)
shot "praised"
store.collect()
assert(standin.player().notes.rating.praised and standin.gold() == gold + 20000)
