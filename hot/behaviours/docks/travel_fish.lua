-- The dock of the travelling fish's button: on the lobby's left column while the game data shows the feature.
local Dock = require("frame.behaviour"):Extend()

local Travel = require "services.travel_fish"

function Dock:Awake()
    self:Listen("travel_fish_refresh", self.Check)
    self:Check()
end

function Dock:Check()
    if Travel.shown then self.host:Show() else self.host:Hide() end
end

return Dock
