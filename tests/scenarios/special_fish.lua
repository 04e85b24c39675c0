-- The thunder jelly: its catch sends lightning into the fish around it, which the table pays, and the wallet ends
-- equal to the stand-in's.
local aimed = require "lib.aimed"

aimed.sit { schedule = "none", catches = "never" }
local strikes = {}
NetCenter.ListenHot("specialFish", function(message) strikes[#strikes + 1] = message.result or message end)

standin.spawn "group_3"
standin.spawn "group_5"
local jelly = standin.spawn "special_thunder"
aimed.wait_in_sight(jelly, 250)
sleep(1)
shot "jelly"
assert(BattleWorld.current:GetFishResID(jelly) == 1207)

standin.catches "always"
aimed.shoot_at(jelly, function() return #strikes > 0 end)
standin.catches "never"
sleep(0.15)
shot "strike"
local strike = strikes[1]
assert(strike.fId == jelly and strike.fType == "thunder" and strike.seatId == Game.seatId)
assert(#strike.struck > 0 and strike.gain.chip > 0, "the lightning struck nothing")
assert(standin.requests "table_call/specialFish" == 1, "the client named no fish")
assert(played "thunder_strike" > 0)
sleep(0.5)
for _, id in ipairs(strike.struck) do assert(not BattleWorld.current:GetFishNode(id), "a struck fish swims on") end
shot "coins"

aimed.wait_for_wallet()
