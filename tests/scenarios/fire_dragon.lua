-- The fire dragon's own catch ends on the prize of the lasers that it dropped, in place of the big win: the prize shows
-- the gold and the lasers, holds the middle of the screen like a big win, and the gold reaches the wallet as it shows,
-- once.
local aimed = require "lib.aimed"

local LASER = 3108

aimed.sit { seat = 1, schedule = "none", weapon = 2114, catches = "never" }
local ended = aimed.watch "boss_end"
local lasers = standin.item(LASER)

standin.catches "always"
local dragon, caught = aimed.catch_boss "boss_1510"
standin.catches "never"
local gain, held, shown = caught.args[8], standin.gold(), HandlerPlayerProperty.inst.gold
assert(gain > 0)

wait("boss_laser_drop", 40)
sleep(1)
shot "fire_dragon_prize"
assert(text "boss_laser_drop/gain" == Utils.GetGainNumberString(gain), text "boss_laser_drop/gain")
assert(text "boss_laser_drop/count" == "x1", text "boss_laser_drop/count")
assert(not find "gold_bigwin", "the prize stands in for the big win")
assert(CentreStage.Busy(), "the prize holds the middle of the screen, as a big win does")
assert(HandlerPlayerProperty.inst.gold == shown + gain, "the prize pays the gold as it shows")

wait_until(function() return ended.times > 0 end, 20)
assert(ended.args[1] == dragon)
wait_gone("boss_laser_drop", 10)
aimed.wait_for_wallet()
assert(standin.gold() == held + gain and HandlerPlayerProperty.inst.gold == shown + gain, "paid once")
assert(standin.item(LASER) == lasers + 1 and HandlerPlayerProperty.inst:GetItemCount(LASER) == lasers + 1)
