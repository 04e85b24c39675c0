-- The auto-fire settings. They take effect at once, also in a plan that is running, and each account's choices are
-- kept in the preferences for its next launch.
local Window = require("frame.behaviour"):Extend()

local FLAGS = { "IsLock", "IsFury", "Auto", "GoldFish", "Boss" }

local function Key(flag) return "auto_fire." .. flag .. "." .. Me.userId end

local function Keep(flag, on)
    Prefs.SetInt(Key(flag), on and 1 or 0)
    Prefs.Save()
end

function Window:Awake()
    for _, flag in ipairs(FLAGS) do
        if Prefs.HasKey(Key(flag)) then AutoFire[flag] = Prefs.GetInt(Key(flag)) == 1 end
    end
    AutoFire.Auto = not (AutoFire.GoldFish or AutoFire.Boss)
    for _, flag in ipairs(FLAGS) do
        local toggle = self:Find(flag, "Toggle")
        toggle.isOn = AutoFire[flag]
        toggle.onValueChanged = self:Bind(function(_, on)
            AutoFire[flag] = on
            Keep(flag, on)
        end)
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
