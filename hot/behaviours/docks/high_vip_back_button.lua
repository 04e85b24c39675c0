-- The welcome back's button: opens its window, with a red dot while a day's gift waits.
local Button = require("frame.behaviour"):Extend()

local Back = require "services.high_vip_back"

function Button:Awake()
    self.dot = self:Find("dot")
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "high_vip_back", true)
    end)
    self:Listen("high_vip_refresh", self.ShowDot)
    self:ShowDot()
end

function Button:ShowDot()
    self.dot.active = Back.AnyClaimable()
end

return Button
