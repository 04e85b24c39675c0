-- The world boss's countdown and hit points.
local WorldTitle = require("frame.behaviour"):Extend()

local FIGHTING = 2
local STAGES = 3
local URGENT = Color(1, 0.4, 0.35, 1)
-- How long each stage of a new boss's hit points takes to pile up.
local FILL_SECONDS = 0.5

function WorldTitle:Awake()
    self.clock = self:Find("clock", "Text")
    for _, event in ipairs { "big_monster_ready", "big_monster_hp", "big_monster_Info_ready" } do
        self:Listen(event, self.BeginPhase)
    end
    self:Listen("big_monster_sync_hp", function(_, args) self:ShowHp(args[1]) end)
    self:Listen("big_monster_update_hp", self.OnHit)
    self:Listen("big_monster_near_end", function() self.clock.color = URGENT end)
    self:Listen("big_monster_start", self.FillPool)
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
    if self:PoolFilling() then
        local pool = self.pool
        local share = pool.floatNumberTime > 0 and math.min(1, pool.timer / pool.floatNumberTime) or 1
        -- Between two stages the next stage's target is already set.
        local shown = pool.stepCounter >= pool.step and pool.gain or pool.preGain
        if pool.startRotate then shown = pool.preGain + (pool.gain - pool.preGain) * share end
        self:Find("hp/fill", "Image").fillAmount = shown / NianMonster.totalHp
    end
end

-- The bar fills stage by stage, each with a flash, before it shows what is left.
function WorldTitle:FillPool()
    local gains, times, sum = {}, {}, 0
    for stage = 1, STAGES do
        sum = sum + NianMonster.stageHpInfo[stage]
        gains[stage], times[stage] = sum, FILL_SECONDS
    end
    if IsAlive(self.pool) then World.Destroy(self.pool.object) end
    local label = Asset.LoadPrefab(self:Find("hp"), "ui_monster", "monster_pool")
    self.pool = label:GetComponent("GameEffectRollingNumberSection")
    self.pool:Init(gains, times, 0)
    self.pool.step = STAGES
    self:Find("hp/Text").active = false
end

function WorldTitle:PoolFilling()
    local pool = self.pool
    if not IsAlive(pool) then return false end
    if pool.stepCounter < pool.step or pool.startRotate then return true end
    -- The last stage's flash is twice as long as the others'.
    self.poolRest = (self.poolRest or 0) + Time.delta
    if self.poolRest < 2 * pool.textFlashTime then return true end
    World.Destroy(pool.object)
    self.pool, self.poolRest = nil, nil
    self:Find("hp/Text").active = true
    self:ShowHp(self.hp or NianMonster.bigNianHp)
    return false
end

function WorldTitle:OnHit(args)
    local fishId, userId, damage, hp = table.unpack(args)
    self:ShowHp(hp)
    local world = BattleWorld.current
    if world:GetFishNode(fishId) then GameEffect.inst:BeastLoseHp(world:GetFishPosUI(fishId), damage, userId) end
end

function WorldTitle:ShowHp(hp)
    local total, stages = NianMonster.totalHp, NianMonster.stageHpInfo
    self.hp = hp
    if not self.isFighting or total <= 0 or IsAlive(self.pool) then return end
    local stage, taken = 1, total - hp
    while stage < STAGES and taken >= stages[stage] do
        stage, taken = stage + 1, taken - stages[stage]
    end
    local label = self:Find("hp/Text", "Text")
    label.text = Config.StrFormat("string_monster_hp", stage, Utils.FormatNumber(hp), Utils.FormatNumber(total))
    self:Find("hp/fill", "Image").fillAmount = hp / total
end

return WorldTitle
