-- A cannon that the wallet no longer covers steps down by itself, even below the room's lowest, and comes back up.
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local store = require "lib.store"

standin.set { weapon = 2114, gold = 3050, level = 100 }
standin.robots(0)
standin.catches "never"
login()
enter_room(28002)
wait_gone "loading"

local function shown() return tonumber(text "seat1/player_battery/multiple") end

assert(shown() == 300)
for _ = 1, 30 do
    if shown() ~= 300 then break end
    sitting.hunt(1)
end
shot "lowered"
assert(shown() == 50 and find "player_multiple/tips")
sitting.hunt(3)
hud.settle()
assert(standin.gold() == 0, "the last coins can be shot")

-- A bankrupt player's shots lead to the shop.
if find "main/pack/btnBuy" then store.pass_first_charge() end
if find "shop/tabGold" then
    tap "shop/btnClose"
    wait_gone "shop/tabGold"
end
standin.set { gold = 1000 }
hud.settle()
wait_until(function() return shown() == 300 end)
tap(0, 100)
wait_until(function() return standin.gold() == 700 end)
