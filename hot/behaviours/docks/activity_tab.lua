-- A dock's button that opens the activity centre on its own tab, once the centre's pictures are here.
local ActivityTab = require("frame.behaviour"):Extend()

local TABS = { btnSeason = "赛季福利", btnTheme = "主题任务" }

function ActivityTab:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(self.OnTouched)
end

function ActivityTab:OnTouched()
    Audio.PlayEffect("common_click")
    local tab = TABS[self.object.name] or ""
    Res.SyncGroups(nil, self:Bind(function(_, success)
        if success then EventCenter.Trigger("evt_show_activity", { "activity", tab }) end
    end), { "activity" })
end

return ActivityTab
