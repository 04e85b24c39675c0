-- A boss whose moves are the timed actions of its view.
local Scripted = require("behaviours.bosses.boss"):Extend()

-- An action that is this late was due before the boss came into sight.
local STALE_SECONDS = 1

function Scripted:Act()
    self.actions = self.actions or self.view.actions
    local due = self.actions[self.view.animIndex + 1]
    if not due or self:Age() < due.time then return end
    self.view.animIndex = self.view.animIndex + 1
    if self:Age() < due.time + STALE_SECONDS then self:Move(due.action) end
end

return Scripted
