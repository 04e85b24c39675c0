-- A boss that brings the night: the sea darkens while it is in sight, but round the two parts that its "lights" hold.
local Boss = require "behaviours.bosses.boss"

local Haunting = Boss:Extend()

local DAWN_SECONDS = 1.5
-- Under the fish, as the lantern's night.
local VEIL_DEPTH = 990

function Haunting:Enter()
    Boss.Enter(self)
    local fish = self.node.object
    self.veil = Asset.LoadPrefab(nil, "effect", "ghost_veil")
    self.veil.position = Vec3(0, 0, VEIL_DEPTH)
    local mask, lights = self.veil:GetComponent("FishMask"), fish:FindDeep("lights"):GetComponent("GameEffectObject")
    mask.target1, mask.target2 = lights.gameObjects[1], lights.gameObjects[2]
end

function Haunting:Update()
    Boss.Update(self)
    if self.node and not self.node.isAlive then self:LiftVeil() end
end

function Haunting:LiftVeil()
    if not IsAlive(self.veil) then return end
    self.veil:GetComponent("Animator"):Play("Dark2Day")
    World.Destroy(self.veil, DAWN_SECONDS)
    self.veil = nil
end

function Haunting:OnDestroy()
    self:LiftVeil()
end

return Haunting
