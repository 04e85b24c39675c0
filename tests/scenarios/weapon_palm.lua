-- The palm strike, from its fish to its payout; then another seat's, with every number of rounds.
local weapons = require "lib.boss_weapons"

weapons.sit(1, 0)
local heard = weapons.win(1409, "palm", { "rulaishenzhang_get", "rulaishenzhang_fire" })
sleep(3.5)
shot "lotus"
local count = find "panel_1409/gain"
assert(not (count and count.activeInHierarchy), "the count shows before the palms land")
wait "rlsz_new_moxingdh"
sleep(0.45)
shot "first_palm"
wait_until(function() return #heard.rulaishenzhang_fire > 0 end)
assert(next(heard.rulaishenzhang_fire[1].items), "it killed nothing")
sleep(9.5)
shot "count"
local gain = heard.rulaishenzhang_get[1].chip
assert(weapons.amount "panel_1409/gain" == gain)
-- Back at its seat the count stands nearer than the plates and wheels that the seat's catches show there.
wait_until(function() return find("panel_1409").localPosition.z < -299 end, 8)
shot "count_home"
weapons.finish("palm", gain)

local requests = standin.requests "table_call/skill"
for rounds, lastPalm in pairs { [0] = "3hit", [2] = "12", [4] = "4xiaoshouzhang", [9] = "10xiaoshouzhang" } do
    standin.clear_sea()
    standin.push("rulaishenzhang_get", { seatId = 3, fishId = weapons.bring(1409), rounds = rounds, chip = 12345678 })
    wait("rlsz_new_" .. lastPalm, 15)
    sleep(0.6)
    shot("rounds_" .. rounds)
    sleep(9)
    assert(weapons.amount "panel_1409/gain" == 12345678)
    wait_gone(weapons.effects.palm)
end
assert(standin.requests "table_call/skill" == requests, "only the seat's own client reports")
