-- The hammer, from its crab to its payout.
local weapons = require "lib.boss_weapons"

weapons.sit(2, 0)
local heard = weapons.win(1403, "hammer", { "drammer_fire" })
sleep(2.5)
shot "crab"
wait "effect_shandian"
sleep(4.2)
shot "storm"
wait_until(function() return #heard.drammer_fire > 0 end)
assert(next(heard.drammer_fire[1].items), "it killed nothing")
standin.push("drammer_fire", { seatId = 4, gain = 7, catchedFids = { ["9999"] = 7 } })
sleep(0.15)
shot "blow"
wait "gold_hammer_turntable"
sleep(2.4)
shot "turntable"
assert(weapons.amount "gold_hammer_turntable/gain" == heard.drammer_fire[1].gain)
weapons.finish("hammer", heard.drammer_fire[1].gain)
