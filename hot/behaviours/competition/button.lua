-- The competition's button at the table: it opens the day's boxes, and counts the stars that land on it.
local Button = require("frame.behaviour"):Extend()

function Button:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(self.OnTouched)
    self:Listen("competition_drop_fly_on_pos", self.OnLanded)
end

function Button:OnTouched()
    Audio.PlayEffect("common_click")
    UIPopup.Load("ui_competition", "competition", true)
end

function Button:OnLanded(args)
    local hint = Asset.LoadPrefab(self.object, "ui_competition", "competition_hint")
    hint.localPosition = Vec3(0, 46, 0)
    hint:GetComponent("competitionDropCntHint"):updateCnt(args[1])
end

return Button
