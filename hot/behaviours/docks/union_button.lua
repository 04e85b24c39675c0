-- The union's button: the own union, or the list of unions to join or found one.
local Button = require("frame.behaviour"):Extend()

local Union = require "services.union"

function Button:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", Union.InUnion() and "union_home" or "union_list", true)
    end)
end

return Button
