-- The world boss's button, in the lobby and at a table: what the boss is, and what its ranks win.
local Monster = require("frame.behaviour"):Extend()

function Monster:Awake()
    self:Find("socket").active = Game.playing
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_monster", "monster_info", true)
    end)
end

return Monster
