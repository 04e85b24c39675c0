-- The achievements' window's button that claims everything its category has reached: it takes a press while something
-- there is due, and waits for the category's next listing after one (services/achievement_all_reward.lua hears the
-- answer).
local ClaimAll = require("frame.behaviour"):Extend()

local CLAIMABLE = 1 -- a detail's state once it is reached and not yet claimed

function ClaimAll:Awake()
    self.button = self.object:GetComponent("Button")
    self.button.onClick = self:Bind(self.OnClaim)
    self:Listen("show_achievement_main", function()
        self.waiting = false
        self:Refresh()
    end)
    self:Listen("get_achievement_reward", self.Refresh)
    self:Refresh()
end

function ClaimAll:Refresh()
    local due = false
    for _, details in pairs(Achievement.achieveDetailsDict) do
        for _, detail in ipairs(details) do due = due or detail.state == CLAIMABLE end
    end
    self.button.interactable = due and not self.waiting
end

function ClaimAll:OnClaim()
    Audio.PlayEffect("common_click")
    self.waiting = true
    self:Refresh()
    NetSender.SendFishMsg("game", "get_achievement_all_reward", { "main_id", Achievement.main_id })
end

return ClaimAll
