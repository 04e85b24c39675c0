-- A dock's button that opens its feature, once the activity centre's pictures are here: the season's own window, or
-- the activity centre on the button's tab.
local ActivityTab = require("frame.behaviour"):Extend()

local TABS = { btnTheme = "主题任务" }
local WINDOWS = { btnSeason = { "ui_activity_daily_free_coin", "season_main" } }

function ActivityTab:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(self.OnTouched)
end

function ActivityTab:OnTouched()
    Audio.PlayEffect("common_click")
    local name = self.object.name
    Res.SyncGroups(nil, self:Bind(function(_, success)
        if not success then return end
        local window = WINDOWS[name]
        if window then return UIPopup.Load(window[1], window[2], true) end
        EventCenter.Trigger("evt_show_activity", { "activity", TABS[name] or "" })
    end), { "activity" })
end

return ActivityTab
