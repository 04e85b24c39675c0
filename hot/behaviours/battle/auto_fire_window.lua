-- The auto-fire settings. They take effect at once, also in a plan that is running.
local Window = require("frame.behaviour"):Extend()

local FLAGS = { "IsLock", "IsFury", "Auto", "GoldFish", "Boss" }

function Window:Awake()
    AutoFire.Auto = not (AutoFire.GoldFish or AutoFire.Boss)
    for _, flag in ipairs(FLAGS) do
        local toggle = self:Find(flag, "Toggle")
        toggle.isOn = AutoFire[flag]
        toggle.onValueChanged = self:Bind(function(_, on) AutoFire[flag] = on end)
    end
    for button, runs in pairs { btnStart = true, btnStop = false } do
        self:OnClick(button, function()
            EventCenter.Trigger("auto_fire_switch", { runs })
            self.object:GetComponent("WindowBase"):CloseWindow()
        end)
        self:Find(button):SetActive(runs ~= Game.play.isSkillAuto)
    end
end

return Window
