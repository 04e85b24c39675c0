-- The dock of the union's button on the lobby's right column: a union is open to every player.
local Dock = require("frame.behaviour"):Extend()

function Dock:Awake() self.host:Show() end

return Dock
