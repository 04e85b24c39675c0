-- New-year firecrackers caught at a table: their notice says how many came, and leads to the shark hunt.
local sitting = require "lib.sitting"
local FIRECRACKER = 3647

standin.set { weapon = 2114 }
standin.robots(0)
standin.catches("always")
standin.schedule("waves")
set("standin.firecracker_chance", "1")
set("standin.torpedo_chance", "0")
login()
-- Firecrackers come once the player has looked at the hunt.
tap "btnShark"
wait "tab1"
tap "activity_centre/btnClose"
wait_gone "activity_centre"
enter_room(28001)
standin.set { level = 100 }
sleep(1.5)
wait_until(function()
    sitting.hunt(1)
    return find "drop_baozhu" ~= nil
end, 120)
set("standin.firecracker_chance", "0")
sleep(0.6)
shot "notice"
assert(standin.item(FIRECRACKER) >= 5, "the firecrackers are the stand-in's")
assert(text "drop_baozhu/count":match("^x%d+$"), "the notice says how many came")
tap "drop_baozhu/btnHunt"
wait_gone "drop_baozhu"
wait "hunt_shark"
wait "tab1"
sleep(0.5)
shot "hunt"
wait_until(function() return Bag.GetItemCount(FIRECRACKER) == standin.item(FIRECRACKER) end, 40)
