-- The super bomb, from its crab to its payout, at a seat that sees the table turned.
local sitting = require "lib.sitting"
local weapons = require "lib.boss_weapons"

weapons.sit(3, 0)
local heard = weapons.win(1402, "bomb", { "sbomb_get", "sbomb_burst" })
local ends = sitting.count("boss_end")
sleep(2)
shot "warning"
wait "fish_explode_custom"
sleep(0.45)
shot "hop"

-- Another seat's bomb is none of this one's business.
standin.push("sbomb_locs", { seatId = 1, locs = { 0 } })
standin.push("sbomb_burst", { seatId = 1, loc = 0, gain = { chip = 7 }, catchedFids = { ["9999"] = 7 } })
sleep(2)
shot "landed"
assert(text "effect_counter" == "1")
wait("gold_bomb_turntable", 20)
sleep(2.4)
shot "turntable"
local gain = heard.sbomb_burst[#heard.sbomb_burst].gain
assert(#heard.sbomb_burst == heard.sbomb_get[1].burstTimes + 1 and ends.times == 1)
assert(weapons.amount "gold_bomb_turntable/gain" == gain)
weapons.finish("bomb", gain)
