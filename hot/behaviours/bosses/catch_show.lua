-- The show of one boss catch: a burst for each round while the panel counts up, a last great one, and the big win.
-- A boss has no money effect of its own, so the own seat's gold is booked here.
local CatchShow = require("frame.behaviour"):Extend()

local GOLD = 101
local WEAPON_FISH_TYPE = 4
-- Stands in for a boss without a row of its own, or one that was no longer in the sea.
local PLAIN_BOSS = 1501
local FIRE_DRAGON = 1510
local BOMB_ITEMS = { [3110] = true, [3126] = true }
local FIRST_LASER_ITEM, LAST_LASER_ITEM = 3106, 3109

local MOST_ROUNDS = 10
local DEATH_SECONDS, BURST_SECONDS, BIG_WIN_SECONDS = 1.2, 3, 5
-- The wallet's fallback; the show releases the credit long before.
local CREDIT_SECONDS = 60
local OTHERS_SCALE, OTHERS_PANEL_DISTANCE = 0.65, 110
-- Where the rounds burst, as shares of the screen.
local SPOTS = { Vec2(-0.27, 0.14), Vec2(0.27, -0.02), Vec2(0.02, 0.22), Vec2(-0.24, -0.1), Vec2(0.25, 0.2) }

function CatchShow:Begin(catch)
    self.catch = catch
    self.isOwn = catch.seat == Game.seatId
    self.row = Config.GetConfigBossEffect(Utils.GetFishResId(catch.kind)) or Config.GetConfigBossEffect(PLAIN_BOSS)
    local fish = Config.GetFish(catch.kind)
    self:Run(fish and fish.fishType == WEAPON_FISH_TYPE and self.LeaveToWeapon or self.Play)
end

-- The drill and the hammer are their own show, and pay for themselves.
function CatchShow:LeaveToWeapon()
    self:Wait(DEATH_SECONDS)
    self:AnnounceEnd()
    World.Destroy(self.object)
end

function CatchShow:Play()
    local catch, row = self.catch, self.row
    local credit = self.isOwn and catch.gain > 0
        and HandlerPlayerProperty.inst:RegisterPropertyEvent(CREDIT_SECONDS, catch.gain, GOLD)
    self:Wait(DEATH_SECONDS)
    self:DropWeapons()
    if catch.gain > 0 then self:OpenPanel() end

    local rounds = math.max(1, math.min(catch.rounds, MOST_ROUNDS))
    for round = 1, rounds - 1 do
        local spot = SPOTS[(round - 1) % #SPOTS + 1]
        self:Burst(row.effectPrefab, Vec2(spot.x * Position.uiWidth, spot.y * Position.uiHeight))
        if self.isOwn then GameEffect.inst:ScreenShake_1() end
        self:Collect(round, catch.gain // rounds * round, row.explodeFishDieDelayTime, row.explodeTime)
        self:Wait(row.roundTime)
    end
    self:Burst(row.explodePrefab, rounds > 1 and Vec2(0, 0) or catch.place)
    if self.isOwn then GameEffect.inst:ScreenShake_2() end
    self:Collect(rounds, catch.gain, row.extendExplodeFishDieDelayTime, row.extendExplodeTime)
    self:Wait(row.extendRoundTime + row.extendExplodeFishDieDelayTime + row.explodeTime)

    World.Destroy(self:Find("panel"))
    if credit then self:ShowWin(credit) end
    if credit then
        self:Wait(BIG_WIN_SECONDS)
        GameEffectSettleBox.GetSettleBox(catch.boxId, credit)
    end
    self:AnnounceEnd()
    World.Destroy(self.object)
end

function CatchShow:OpenPanel()
    local panel = self:Find("panel")
    local place = Position.GetBossScorePanelPositionUI()
    if not self.isOwn then
        local muzzle = Position.GetFirePositionUI(Position.GetRelativeSeat(self.catch.seat))
        place = muzzle + Vec2(0, muzzle.y > 0 and -OTHERS_PANEL_DISTANCE or OTHERS_PANEL_DISTANCE)
        panel.localScale = Vec3(OTHERS_SCALE, OTHERS_SCALE, 1)
    end
    panel.localPosition = Vec3(place.x, place.y, 0)
    panel.active = true
    -- The own catch's panel holds the middle until its last round: the small notices wait for it.
    if self.isOwn then CentreStage.Keep(panel) end
    self.counter = self:Find("counter", "GameEffectBossPanelRoundGain")
    self.counter.seatId, self.counter.bossId = self.catch.seat, self.catch.fishId
    self.counter.isAscend = false
end

function CatchShow:Burst(template, place)
    local burst = Asset.LoadPrefab(self:Find("bursts"), "effect", template)
    burst.localPosition = Vec3(place.x, place.y, 0)
    if not self.isOwn then burst.localScale = Vec3(OTHERS_SCALE, OTHERS_SCALE, 1) end
    World.Destroy(burst, BURST_SECONDS)
    self.lastBurst = place
end

-- Coins fly from the last burst, and the panel counts on to `total`.
function CatchShow:Collect(round, total, delay, seconds)
    if not self.counter then return end
    local fish = Config.GetFish(self.catch.kind)
    local title = self:Find("title", "Text")
    title.text = Config.StrFormat("string_boss_round", fish and Config.Str(fish.fishName) or "", round)
    title.object:GetComponent("Animator"):Play("pop")
    self.counter:StartRollingDelay(total, seconds, delay)
    local from = self.lastBurst
    self:After(delay, function()
        for _, offset in ipairs { Vec2(-110, 0), Vec2(0, 70), Vec2(110, 0) } do
            GameEffectFakeCoin.PlayCoinEffectNoNumber(self.catch.seat, 0, from + offset, not self.isOwn, false)
        end
    end)
end

-- The dispatcher of a catch's rewards has no flight for bombs, and leaves the fire dragon's lasers to its show.
function CatchShow:DropWeapons()
    local catch, drops = self.catch, GameEffectDrop.inst
    for _, item in ipairs(drops and catch.items or {}) do
        if BOMB_ITEMS[item.itemId] then
            drops:DropItem(catch.seat, item.itemId, item.itemCount, catch.place, true, 0, catch.fishId)
        elseif catch.kind == FIRE_DRAGON and item.itemId >= FIRST_LASER_ITEM and item.itemId <= LAST_LASER_ITEM then
            drops:DropLaser(catch.seat, item.itemId, item.itemCount, catch.place)
        end
    end
end

-- The fire dragon's own lasers end its show on their prize, which shows the gold beside them and pays it as it opens.
-- Their flights have booked the lasers themselves.
function CatchShow:ShowWin(credit)
    local catch, laser = self.catch, self:DroppedLaser()
    if not laser then return GameEffect.inst:BigWin(catch.gain, credit, catch.boxId) end
    -- Like a big win, it waits for the middle of the screen.
    CentreStage.Take(function()
        local effects = GameEffect.inst
        local prize = effects and Asset.LoadPrefab(effects.object, "effect", "boss_laser_drop")
        if not prize then return nil end
        local panel = prize:GetComponent("GameEffectLaserDrop")
        panel.seatId, panel.gain, panel.goldEvtId = catch.seat, catch.gain, credit
        panel.itemId, panel.itemCount = laser.itemId - FIRST_LASER_ITEM + 1, laser.itemCount
        return prize
    end)
end

function CatchShow:DroppedLaser()
    if self.catch.kind ~= FIRE_DRAGON then return nil end
    for _, item in ipairs(self.catch.items or {}) do
        if item.itemId >= FIRST_LASER_ITEM and item.itemId <= LAST_LASER_ITEM then return item end
    end
end

function CatchShow:AnnounceEnd()
    Game.isBossEvent = false
    EventCenter.Trigger("boss_end", { self.catch.fishId, self.catch.kind })
end

return CatchShow
