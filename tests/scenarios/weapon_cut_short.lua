-- The link breaks while a weapon blocks the cannon. Its gain is paid all the same, and the next table is as usual.
local sitting = require "lib.sitting"
local weapons = require "lib.boss_weapons"

weapons.sit(1, 0)
for _, case in ipairs { { 1410, "plate", "1410_plate" }, { 1401, "drill", "cannon_drill" } } do
    weapons.win(case[1], case[2], {})
    wait(case[3])
    sleep(4)
    local before = standin.gold()
    standin.close()
    wait_scene("lobby", 30)
    wait_until(function() return NetMonitor.Inst:CheckState() end, 30)
    wait_gone "/Canvas/loading"
    sitting.settle()
    assert(standin.gold() > before + 20000, "the gain was lost")
    enter_room(28002)
    wait_gone "loading"
    assert(weapons.cannon_fires())
end
