-- The boss slot machine's button: the spins left on its badge, and the machine on a touch.
local Button = require("frame.behaviour"):Extend()

local Slot = require "services.boss_slot"

function Button:Awake()
    self.count = self:Find("badge/count", "Text")
    self.object:GetComponent("Button").onClick = self:Bind(self.OnTouched)
    self:Listen("boss_slot_refresh", self.Show)
    self:Show()
end

function Button:Show() self.count.text = tostring(Slot.left) end

function Button:OnTouched()
    Audio.PlayEffect("common_click")
    UIPopup.Load("ui_boss_slot", "boss_slot", true)
end

return Button
