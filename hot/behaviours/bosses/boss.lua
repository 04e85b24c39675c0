-- A boss in the sea, on its aura: it makes an entrance, and shows its might every so often until it dies.
local Boss = require("frame.behaviour"):Extend()

local SECONDS_BETWEEN_MOVES = 13

function Boss:Start()
    local fish = self.object
    while fish and not fish:GetComponent("FishNode") do fish = fish.parent end
    -- The fish book shows the rig without its fish.
    if not fish then
        self.object.active = false
        return
    end
    self.node = fish:GetComponent("FishNode")
    self.view, self.controller = self.node.fishView, self.node.controller
    self.aura = self.object:GetComponent("Animator")
    -- The sea's outline is recorded once for the fish below its root; a new boss asks for it again, to glow.
    local outline = OutlinePostEffectCmdBuffer._inst
    if outline then outline:addOutLightFish() end
    self.nextMove = (self:Age() // SECONDS_BETWEEN_MOVES + 1) * SECONDS_BETWEEN_MOVES
end

-- Seconds on its path. They are the same on every client, so the whole table sees a move together.
function Boss:Age()
    return Utils.GetServerTimeElapse(0) - self.controller.fishEnterTime
end

function Boss:Update()
    if not self.node then return end
    -- Outside a battle a boss is only a picture.
    self.object.active = self.node.isAlive
    if not self.node.isAlive or not self.controller.isMoving then return end
    if self.hasEntered then
        self:Act()
    elseif Position.CheckInScreenView(self.node.object.position) then
        self.hasEntered = true
        self:Enter()
    end
end

function Boss:Enter()
    self.aura:Play("enter")
end

function Boss:Act()
    if self:Age() < self.nextMove then return end
    self.nextMove = self.nextMove + SECONDS_BETWEEN_MOVES
    self:Move("move")
end

-- Unless it is out of sight or in the middle of another.
function Boss:Move(state)
    if self.controller.isInScreen and self.aura:CurrentState() == "idle" then self.aura:Play(state) end
end

return Boss
