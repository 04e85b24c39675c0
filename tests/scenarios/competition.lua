-- The ranking competition in room 28005: the stars that catches drop fly from their fish to the competition button,
-- which counts them; the day's first box opens once ten have come, and its prizes fly to the cannon. The bag and the
-- wallet end on the server's figures.
local sitting = require "lib.sitting"
local STAR, LOCK = 3750, 3101

standin.set { weapon = 2157, gold = 400000 }
standin.robots(0)
set("standin.competition", "true")
standin.catches("always")
standin.schedule("waves")
login()
enter_room(28005)
standin.set { level = 100 }  -- no level-up window comes between
wait("btnCompetition", 20)
sleep(0.5)
shot "button"

local dropped = sitting.count("show_competition_drop")
local landed = sitting.count("competition_drop_fly_on_pos")
wait_until(function()
    sitting.hunt(1)
    return dropped.times > 0
end, 90)
sleep(0.8)
shot "flying"
wait_until(function() return landed.times > 0 end, 10)
sleep(0.3)
shot "landed"

wait_until(function()
    sitting.hunt(1)
    return standin.item(STAR) >= 10
end, 240)
wait_until(function() return landed.times == dropped.times end, 15)
assert(Bag.GetItemCount(STAR) == standin.item(STAR), "the bag and the server count the stars apart")

tap "btnCompetition/button"
wait "competition/box1/btnOpen"
sleep(0.8)
shot "window"
tap "competition/box1/prize2"
wait "competition_tip"
sleep(0.2)
shot "tip"

local locks = standin.item(LOCK)
tap "competition/box1/btnOpen"
wait "competition_box/gift1"
sleep(0.6)
shot "box"
assert(standin.item(LOCK) == locks + 2, "the box did not pay its locks")
tap "competition_box/btnOk"
sleep(0.35)
shot "box_closing"
wait_gone "competition_box"
wait "competition/box1/opened"

-- A box is paid once.
tap "competition/box2/btnOpen"
sleep(0.5)
assert(standin.requests("table_call2/cmp_rank_competition_box") == 1, "a box short of stars was asked for")
tap "competition/btnClose"
wait_gone "competition"
sitting.settle()
assert(Bag.GetItemCount(LOCK) == standin.item(LOCK))
assert(Bag.GetItemCount(STAR) == standin.item(STAR))
