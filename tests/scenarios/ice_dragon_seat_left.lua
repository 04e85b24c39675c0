-- A robot's seat that is left while the dragon's breath holds it frozen takes its ice with it: nobody hears that seat
-- thaw, and whoever sits there next is not shown frozen.
local aimed = require "lib.aimed"

aimed.sit { schedule = "none", catches = "never", robots = 1 }
local robot
for seat = 1, 4 do
    if seat ~= Game.seatId and standin.seated(seat) then robot = seat end
end
assert(robot, "a robot at the table")

standin.spawn "icedrg_1508"
wait("ice_block_" .. robot, 60)
standin.unseat(robot)
wait_gone("ice_block_" .. robot, 2)
shot "left"
