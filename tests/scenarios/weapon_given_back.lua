-- A laser taken up and never fired goes back to the bag when the player leaves the table: the server says so, and the
-- wallet counts it at once.
local aimed = require "lib.aimed"
local hud = require "lib.hud"

aimed.sit { items = { [3106] = 1 } }
local wallet = HandlerPlayerProperty.inst
local returned
NetCenter.Listen("skill_return", function(message) returned = message end)

aimed.pick "laser1"
wait "laser_5106"
sleep(0.5)
shot "held"
assert(standin.item(3106) == 0 and wallet:GetItemCount(3106) == 0, "taking up the laser spends it")

hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
wait_until(function() return returned ~= nil end, 10)
assert(returned.skillId == 5106 and returned.item.itemId == 3106 and returned.item.itemCount == 1)
assert(standin.item(3106) == 1)
wait_until(function() return wallet:GetItemCount(3106) == 1 end, 2)
shot "lobby"
