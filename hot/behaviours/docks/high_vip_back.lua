-- The dock of the welcome back's button: on the lobby's left column while the week runs.
local Dock = require("frame.behaviour"):Extend()

local Back = require "services.high_vip_back"

function Dock:Awake()
    self:Listen("high_vip_refresh", self.Check)
    self:Check()
    -- A lobby that opens on a later day of the week has a new gift waiting.
    if Back.Running() then Back.AskStatus() end
end

function Dock:Check()
    if Back.Running() then self.host:Show() else self.host:Hide() end
end

return Dock
