-- Another seat's eggs that drop while the own boss's show still runs leave the own eggs as they were: these still fly to
-- the egg button, are counted and settle the catch's box, and the other seat's fly to that seat, uncounted.
local aimed = require "lib.aimed"
local sitting = require "lib.sitting"
local BLUE, WHITE = 3728, 3726

set("standin.egg_drops", BLUE .. ":2")
aimed.sit { schedule = "none", weapon = 2114, robots = 1 }
wait "btnEgg"
local ended = aimed.watch "boss_end"
local mine, caught = aimed.catch_boss "boss_1542"
assert(caught.args[2] == Game.seatId and ended.times == 0, "the own boss's show is still on")

-- A robot's boss while the own one's show still runs.
standin.catches "robots"
set("standin.egg_drops", WHITE .. ":2")
local theirs = standin.spawn "boss_1542"
wait_until(function() return caught.times > 1 end, 20)
assert(caught.args[2] ~= Game.seatId and ended.times == 0, "the robot's catch came during the own show")
standin.catches "never"
local before = Hatch.eggDropCount
wait_until(function() return ended.times > 0 and ended.args[1] == mine end, 30)
sleep(0.4)
shot "own_eggs"
assert(find "egg_guangzhu_baofa_blue")
wait_gone("egg_guangzhu_baofa_blue", 6)
assert(Hatch.eggDropCount == before + 2, "the own eggs are counted")
assert(find "btnEgg/dotClient")

wait_until(function() return ended.args[1] == theirs end, 30)
sleep(0.5)
shot "other_eggs"
assert(find "egg_guangzhu_baofa_white")
wait_gone("egg_guangzhu_baofa_white", 6)
assert(Hatch.eggDropCount == before + 2, "another seat's eggs are not")

sitting.settle()
assert(HandlerPlayerProperty.inst:GetItemCount(BLUE) == standin.item(BLUE))
