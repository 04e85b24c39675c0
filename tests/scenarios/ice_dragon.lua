-- The ice dragon: it comes with its frost and pitons, its breath freezes a cannon that then cannot fire until it thaws,
-- shots at a piton crack it and the breaking one pays and raises a shelter, which takes the next breath. When the
-- dragon is caught, the ice goes; the wallet ends as the stand-in has it.
local aimed = require "lib.aimed"

aimed.sit { schedule = "none", catches = "never" }
local frozen, thawed, shots = aimed.watch "fire_allow", 0, {}
NetCenter.ListenHot("iceDrg_shot", function(message) shots[#shots + 1] = message.result or message end)

local dragon = standin.spawn "icedrg_1508"
wait("ice_piton_1", 15)
wait "ice_frost"
sleep(0.6)
shot "arrival"
assert(find "ice_piton_2" and find "ice_piton_3", "three pitons")

-- Six shots break a piton: the breaking one pays forty times the multiple.
local multiple = Game.players.me.curWeapon.multiple
local gold = standin.gold()
for i = 1, 5 do
    tap "ice_piton_1"
    sleep(0.3)
end
wait_until(function() return #shots == 5 end)
shot "cracked"
assert(standin.gold() == gold - 5 * multiple, "each shot costs the multiple")
tap "ice_piton_1"
wait_gone "ice_piton_1"
assert(shots[6].chip == 40 * multiple and shots[6].seatId == Game.seatId)
assert(standin.gold() == gold - 6 * multiple + 40 * multiple)
wait "ice_shelter"
sleep(0.4)
shot "shelter"

-- The breath: the one seat at the table is sheltered once, and then frozen.
wait_gone("ice_shelter", 15)
wait("ice_block_" .. Game.seatId, 15)
assert(frozen.args[1] == Game.seatId and frozen.args[2] == false, "the cannon stops")
sleep(0.5)
-- A beginner is not told to tap the sea while the cannon cannot fire; the notice that says so stands in its place.
assert(not find "ui_yindao_kaipao_tishi" and text "message_tips" == "炮台被冰封，暂时无法开炮")
shot "frozen"
local before = standin.gold()
hold(0, 60, 0.6)
assert(standin.gold() == before, "a frozen cannon fires nothing")
tap "ice_piton_2"
wait_until(function() return text "message_tips" == "炮台被冰封，暂时无法开炮" end)
wait_gone("ice_block_" .. Game.seatId, 10)
assert(frozen.args[2] == true, "the thawed cannon fires again")
aimed.assert_cannon_fires()

-- Caught, the dragon takes its ice with it.
aimed.wait_in_sight(dragon)
standin.catches "always"
local caught = aimed.watch "catch_boss"
aimed.shoot_at(dragon, function() return caught.times > 0 end)
standin.catches "never"
wait_gone("ice_frost", 5)
assert(not find "ice_piton_2" and not find("ice_block_" .. Game.seatId), "the ice goes with the dragon")
wait_until(function() return not Game.isBossEvent end, 40)
aimed.wait_for_wallet()
