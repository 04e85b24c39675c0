-- The union horn's button: asks first, since the horns of a day are few.
local Button = require("frame.behaviour"):Extend()

local Union = require "services.union"

function Button:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        MessageBox.Inst:Show(Union.BlowHorn, nil, Config.Str "string_union_horn_ask")
    end)
end

return Button
