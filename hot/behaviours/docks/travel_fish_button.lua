-- The travelling fish's button: opens its window.
local Button = require("frame.behaviour"):Extend()

function Button:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_travel_fish", "travel_fish", true)
    end)
end

return Button
