-- The dragon plate, from its fish to its payout; then two other seats' at once, one with the grand prize.
local sitting = require "lib.sitting"
local weapons = require "lib.boss_weapons"

weapons.sit(1, 0)
local heard = weapons.win(1410, "plate", { "dragonplate_get" })
sleep(1.3)
shot "token"
wait "1410_plate"
sleep(1)
shot "title"
assert(not weapons.cannon_fires())
wait_until(function() return played "boss_1410_countdown" == 1 end, 30)
local won = heard.dragonplate_get[1]
if won.index < 10 then
    local label = "1410_plate/slot" .. won.index
    local off = find(label).position - find("1410_plate/wheel").position
    assert(off.y > 0 and math.abs(off.x) < off.y * 0.37 and weapons.amount(label) == won.gain, "the needle is on another slot")
end
sleep(3.6)
shot "won"
assert(weapons.amount "rollingNumber" == won.gain)
weapons.finish("plate", won.gain)

local scores = {}
for slot = 1, 11 do scores[slot] = { slot * 120000 } end
local function grant(seat, slot)
    standin.push("dragonplate_get", { seatId = seat, score_list = scores, choice_index = slot, gain = (slot + 1) * 120000 })
end
local ends = sitting.count("dragonplate_end")
grant(2, 10)
grant(4, 6)
sleep(21)
shot "rings"
assert(weapons.cannon_fires())
wait("1410_plate_jinbiyuanbao", 15)
sleep(1)
shot "grand_prize"
wait_gone(weapons.effects.plate)
assert(ends.times == 2)

expect_errors "the dragon plate has no slot 11"
expect_errors "a special weapon names seat 5"
grant(1, 11)
grant(5, 0)
sleep(0.2)
assert(not find(weapons.effects.plate))
sitting.settle()
