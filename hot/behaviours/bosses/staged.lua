-- A boss whose aura blinks when it is about to swim out of reach.
local Boss = require "behaviours.bosses.boss"

local Staged = Boss:Extend()

function Staged:Enter()
    self.aura:Play(self.view.enterAnimationName)
end

function Staged:Act()
    local view = self.view
    local leaving = not Position.CheckInScreenView(self.node:CalcNextPosition(view.exitAnimationTime))
    if leaving ~= view.isExit then
        view.isExit = leaving
        self.aura:Play(leaving and view.exitAnimationName or "idle")
    end
    Boss.Act(self)
end

return Staged
