-- A boss's cut-scene. Its film's end and its skip go the same way: "boss_cg_end", and the scene goes.
local BossCutIn = require("frame.behaviour"):Extend()

function BossCutIn:Awake()
    local motion = self.object:GetComponent("GameEffectMotion")
    self.object:GetComponent("PlayMovie").finishMovie = self:Bind(function() motion:OnClickSkip() end)
    EventCenter.Trigger("boss_cg_bgn", {})
end

return BossCutIn
