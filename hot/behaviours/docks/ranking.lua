-- The ranking board's button on the lobby's right column.
local RankingButton = require("frame.behaviour"):Extend()

function RankingButton:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "ranking", true)
    end)
end

return RankingButton
