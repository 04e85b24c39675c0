-- The dock of the union horn's button: shown at the table of a union room only.
local Dock = require("frame.behaviour"):Extend()

local Union = require "services.union"

function Dock:Awake()
    self:Listen("union_room_changed", self.Check)
    self:Check()
end

function Dock:Check()
    if Union.inUnionRoom and Game.playing then self.host:Show() else self.host:Hide() end
end

return Dock
