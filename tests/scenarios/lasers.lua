-- Each laser from its button to its big win, at a seat whose view of the table is turned over.
local aimed = require "lib.aimed"

aimed.sit { seat = 3, items = { [3106] = 1, [3107] = 1, [3108] = 1, [3109] = 1 } }
local ended = aimed.watch "laser_end"
local aims = { Vec2(330, 110), Vec2(-380, 40), Vec2(60, 150), Vec2(400, -60) }

for level, aim in ipairs(aims) do
    local gold = standin.gold()
    aimed.pick("laser" .. level)
    wait("laser_" .. 5105 + level)
    sleep(0.6)
    if level == 1 then shot "held" end
    drag(0, 0, aim.x, aim.y, 0.4)
    sleep(1.5)
    shot("flight" .. level)
    local laser = find("GameEffect_Laser_3"):GetComponent("GameEffectLaser")
    wait_until(function() return #laser.edgePoints == 5 end, 4)
    assert(laser.rebound == 3)
    shot("beam" .. level)

    hold(0, 60, 0.5)
    wait "gold_bigwin"
    assert(ended.times == level and ended.args[2] > 0)
    assert(standin.gold() == gold + ended.args[2], "the win is not what was paid, or the cannon fired meanwhile")
    assert(standin.item(3105 + level) == 0)
    sleep(2.5)
    if level == 4 then shot "win" end
    aimed.wait_for_wallet()
    assert(not find "GameEffect_Laser_3" and not find("laser_" .. 5105 + level))
    aimed.assert_cannon_fires()
    aimed.await_fresh_sea("group_" .. level)
end
