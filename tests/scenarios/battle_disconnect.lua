-- The link breaks with coins in the air and a box unclaimed. Nothing that was won is lost.
local sitting = require "lib.sitting"

standin.robots(0)
standin.schedule "none"
standin.catches "always"
login()
enter_room(28001)
wait_gone "loading"

local before = standin.gold()
local fish = standin.spawn "summon_1"
wait_until(function() return BattleWorld.current:GetFishResID(fish) ~= 0 end)
for _ = 1, 40 do
    local at = BattleWorld.current:GetFishPosUI(fish)
    if at == Vec2(0, 0) then break end
    hold(at.x, at.y, 0.2)
end
assert(BattleWorld.current:GetFishResID(fish) == 0, "the golden fish was caught")

standin.close()
wait_scene("lobby", 30)
wait_until(function() return NetMonitor.Inst:CheckState() end, 30)
wait_gone "/Canvas/loading"
sitting.settle()
assert(standin.gold() > before, "the catch was paid")

enter_room(28001)
wait_gone "loading"
local shots = sitting.count "player_fire_success"
hold(0, 100, 1)
assert(shots.times > 0)
sitting.settle()
