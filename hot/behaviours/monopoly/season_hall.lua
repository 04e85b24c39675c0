-- The season's hall, where the board game returns to when it is closed: what the season holds, and a way back.
local SeasonHall = require("frame.behaviour"):Extend()

-- The board leaves its hall's tune playing in place of the scene's music, whichever hall it is.
local TUNES = { "activity_bgm_anniversary", "activity_bgm_christmas" }

function SeasonHall:Awake()
    self:OnClick("btnBoard", function()
        self.toBoard = true
        UIPopup.Load("ui_monopoly", "monopoly", true)
        World.Destroy(self.object)
    end)
    self:OnClick("btnBack", function() World.Destroy(self.object) end)
    local dice = self:Find("dice/count", "Text")
    if dice then dice.text = tostring(HandlerPlayerProperty.inst:GetItemCount(3564)) end
end

-- Gone by any way, the hall's tune stops; the scene's music comes back unless the board takes over again.
function SeasonHall:OnDestroy()
    for _, tune in ipairs(TUNES) do Audio.StopEffect(tune) end
    if not self.toBoard then Audio.ContinueMusic() end
end

return SeasonHall
