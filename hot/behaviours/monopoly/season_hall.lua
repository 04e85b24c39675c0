-- The season's hall, where the board game returns to when it is closed: what the season holds, and a way back.
local SeasonHall = require("frame.behaviour"):Extend()

function SeasonHall:Awake()
    self:OnClick("btnBoard", function()
        UIPopup.Load("ui_monopoly", "monopoly", true)
        World.Destroy(self.object)
    end)
    self:OnClick("btnBack", function() World.Destroy(self.object) end)
    local dice = self:Find("dice/count", "Text")
    if dice then dice.text = tostring(HandlerPlayerProperty.inst:GetItemCount(3564)) end
end

return SeasonHall
