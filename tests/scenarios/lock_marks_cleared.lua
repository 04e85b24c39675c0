-- Lock marks that go in the frame in which they came, as when the lock picks its fish at once, leave nothing behind
-- that turns what they were.
local hud = require "lib.hud"
local kDestroyed = "use of a missing or destroyed object"
standin.schedule "waves"
hud.sit {}
logged(kDestroyed)
wait_until(function() return #BattleWorld.current:GetFishesInScreen() >= 3 end, 20)
local world = BattleWorld.current
-- In the middle of a frame, after the frame's actions have started, as a pick that the lock makes later in a frame.
local function midframe(step)
    GActionManager.Run(find "skill_lock", GAction.CallFunc(step))
    sleep(0.1)
end
for _ = 1, 3 do
    midframe(function()
        world:SetFishLockMark(0, false, 0)
        world:ClearFishLockMark()
    end)
    sleep(0.2)
end
-- A mark that stays turns, half a turn in three seconds.
world:SetFishLockMark(0, false, 0)
sleep(0.5)
local picture = find("lock_mark").children[1]
local before = picture.localEuler.z
sleep(1)
local turned = (picture.localEuler.z - before) % 360
assert(math.abs(turned - 60) < 3, "the mark turned by " .. turned)
shot "marks"
world:ClearFishLockMark()
sleep(0.2)
assert(logged(kDestroyed) == 0, "a mark's turn outlived the mark")
