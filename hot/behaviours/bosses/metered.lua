-- The toad king and the sea ox carry their worth, which grows as they are hit.
local Boss = require "behaviours.bosses.boss"

local Metered = Boss:Extend()

local TOAD_KING = 1512
local ABOVE = Vec3(0, 1.05, 0)

function Metered:Start()
    Boss.Start(self)
    if not self.node then return end
    self.view.panel.active = self.node.isAlive
    if not self.node.isAlive then return end
    if self.node.fishResId == TOAD_KING then
        self:Listen("god_of_wealth_up", function(_, args) self:Grow(args[1], args[2], args[3]) end)
        self:Show(Handler.goldOfWealthValue, Handler.maxValue)
        self.view.level = Handler.goldOfWealthLevel
    else
        self:Listen("boss_shenniu_update", function(_, args) self:Show(args[1], args[2]) end)
        self:Show(Handler.shenniuValue, Handler.shenniuMaxValue)
    end
end

function Metered:Grow(level, value, maxValue)
    if level > self.view.level then self:Move("move") end
    self.view.level = level
    self:Show(value, maxValue)
end

-- The server says nothing of a meter that has not grown yet.
function Metered:Show(value, maxValue)
    self.view.value, self.view.maxValue = math.max(value, Config.GetFish(self.node.fishResId).score), maxValue
    self.view.panelText.text = Config.StrFormat("string_boss_worth", self.view.value)
end

function Metered:Update()
    local panel, fish = self.view.panel, self.node.object
    panel.active = self.node.isAlive
    if self.node.isAlive then
        panel.position = self.view.object.position + ABOVE
        panel.localAngle = -fish.localAngle - BattleWorld.current.object.localAngle
    end
    Boss.Update(self)
end

return Metered
