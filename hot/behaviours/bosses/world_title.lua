-- The world boss's countdown and hit points.
local WorldTitle = require("frame.behaviour"):Extend()

local FIGHTING = 2
local STAGES = 3
local URGENT = Color(1, 0.4, 0.35, 1)

function WorldTitle:Awake()
    self.clock = self:Find("clock", "Text")
    for _, event in ipairs { "big_monster_ready", "big_monster_hp", "big_monster_Info_ready" } do
        self:Listen(event, self.BeginPhase)
    end
    self:Listen("big_monster_sync_hp", function(_, args) self:ShowHp(args[1]) end)
    self:Listen("big_monster_update_hp", self.OnHit)
    self:Listen("big_monster_near_end", function() self.clock.color = URGENT end)
    self:BeginPhase()
end

function WorldTitle:BeginPhase()
    self.isFighting = NianMonster.bigNianStat == FIGHTING
    self.secondsLeft = NianMonster.bigNianLeftTs
    self:Find("notice").active, self:Find("hp").active = not self.isFighting, self.isFighting
    self:ShowHp(NianMonster.bigNianHp)
end

-- A freeze holds the boss up, and its clock with it.
function WorldTitle:Update()
    if Game.play and not Game.play.isSkillFrozen then self.secondsLeft = math.max(0, self.secondsLeft - Time.delta) end
    local key = self.isFighting and "string_monster_leaves_in" or "string_monster_arrives_in"
    self.clock.text = Config.StrFormat(key, math.ceil(self.secondsLeft))
end

function WorldTitle:OnHit(args)
    local fishId, userId, damage, hp = table.unpack(args)
    self:ShowHp(hp)
    local world = BattleWorld.current
    if world:GetFishNode(fishId) then GameEffect.inst:BeastLoseHp(world:GetFishPosUI(fishId), damage, userId) end
end

function WorldTitle:ShowHp(hp)
    local total, stages = NianMonster.totalHp, NianMonster.stageHpInfo
    if not self.isFighting or total <= 0 then return end
    local stage, taken = 1, total - hp
    while stage < STAGES and taken >= stages[stage] do
        stage, taken = stage + 1, taken - stages[stage]
    end
    local label = self:Find("hp/Text", "Text")
    label.text = Config.StrFormat("string_monster_hp", stage, Utils.FormatNumber(hp), Utils.FormatNumber(total))
    self:Find("hp/fill", "Image").fillAmount = hp / total
end

return WorldTitle
