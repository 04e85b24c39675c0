-- The dock of the boss slot machine's button: at the table while bosses have granted spins.
local Dock = require("frame.behaviour"):Extend()

local Slot = require "services.boss_slot"

function Dock:Awake()
    self:Listen("boss_slot_refresh", self.Check)
    self:Check()
end

function Dock:Check()
    if Slot.left > 0 then self.host:Show() else self.host:Hide() end
end

return Dock
