-- Keeps the own cannon firing, presses the chosen skills while their items last, and picks their targets. It lives on
-- the auto-fire button, and so ends with the table.
local Plan = require("frame.behaviour"):Extend()

local LOCK_ITEM, FURY_ITEM = 3101, 3104
local GOLDEN_FISH, BOSS = 3, 5
-- In seconds. A request gets time for its answer before it is repeated.
local THINKING, ANSWER = 0.25, 2

function Plan:Awake()
    self.nextThought, self.nextSkill = 0, 0
    self:Listen("auto_fire_switch", function(_, args) self:Switch(args[1]) end)
    self:Listen("pause_auto_fire_view_open", function() self:CountPopUps(1) end)
    self:Listen("pause_auto_fire_view_close", function() self:CountPopUps(-1) end)
end

function Plan:OnDestroy()
    AutoFire.IsNormal, AutoFire.pauseAutoFire, AutoFire.popUINum = false, false, 0
end

function Plan:Switch(running)
    Game.play.isSkillAuto, AutoFire.IsNormal = running, running
    self:CountPopUps(0)
    EventCenter.Trigger("on_show_auto_fire", { running })
end

function Plan:CountPopUps(change)
    AutoFire.popUINum = math.max(AutoFire.popUINum + change, 0)
    AutoFire.pauseAutoFire = AutoFire.IsNormal and AutoFire.popUINum > 0
end

function Plan:Update()
    if not AutoFire.IsNormal or Time.now < self.nextThought or not Game.playing then return end
    self.nextThought = Time.now + THINKING

    local play, me = Game.play, Game.players:Get(Game.seatId)
    -- A new snapshot of the table brings a fresh play state.
    play.isSkillAuto = true
    if not me or AutoFire.pauseAutoFire or not SkillFire.allowFire or play.isSkillLaser or play.isSkillDrill then return end
    -- The true balance: winnings that are still in the air will pay for more shots.
    if Me.gold < me.curWeapon.costGold * (play.isSkillFury and Me.furyLevel + 1 or 1) then
        MessageTip2.Inst:Show(Config.Str("string_auto_fire_broke"))
        self:Switch(false)
    elseif play.isSkillLock or play.isSkillFury then
        self:KeepTarget(me.lockFishId)
    else
        self:PressSkill()
    end
end

function Plan:PressSkill()
    if Time.now < self.nextSkill then return end
    local wallet = HandlerPlayerProperty.inst
    local furies = AutoFire.IsFury and wallet:GetItemCount(FURY_ITEM) or 0
    local locks = AutoFire.IsLock and wallet:GetItemCount(LOCK_ITEM) or 0
    AutoFire.skillNum = furies > 0 and furies or locks
    if AutoFire.skillNum == 0 then return end
    self.nextSkill = Time.now + ANSWER
    EventCenter.Trigger(furies > 0 and "on_start_auto_fury" or "on_start_auto_lock")
end

-- A target stays, whoever chose it, until it dies or leaves the screen.
function Plan:KeepTarget(lockedId)
    local wanted = AutoFire.Boss and BOSS or AutoFire.GoldFish and GOLDEN_FISH
    local best, bestRank
    for _, fish in ipairs(GameView.inst:GetFishesInScreen()) do
        if fish.fishId == lockedId then return end
        local kind = Config.GetFish(fish.fishResId)
        local rank = kind.fishType == wanted and kind.score or -1 / kind.score
        if not best or rank > bestRank then best, bestRank = fish, rank end
    end
    if best then EventCenter.Trigger("auto_lock_fish", { best.fishId, Game.seatId }) end
end

return Plan
