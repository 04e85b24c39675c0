-- The thunder jelly: when the own seat catches it, its lightning strikes the small and medium fish around it. The
-- client names them to the server, which pays those that it finds alive and near; every seat sees the strike.
local service = require("frame.scope"):New()

local THUNDER_JELLY = 1207
local THUNDER = "thunder"
local REACH = 300            -- UI units around the jelly
local MOST_STRUCK = 10
local LAST_PLAIN_KIND = 1200 -- the kinds above are golden fish, weapons and bosses
local BOSS_CATCH = 5
local ARC_LENGTH = 200       -- of the bolt's art, which the show stretches
local FALL_SECONDS = 0.35    -- from the bolts to the fish's death
local FORGET_SECONDS = 10

local jellies = {} -- by fish id: where a jelly was caught, and with which weapon

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end

-- The fish within reach, nearest first.
local function struckAround(world, jellyId, place)
    local near = {}
    for _, fish in ipairs(world:GetFishesInScreen()) do
        local id = IsAlive(fish) and fish.fishId
        if id and id ~= jellyId and fish.fishResId <= LAST_PLAIN_KIND then
            local gap = distance(world:GetFishPosUI(id), place)
            if gap <= REACH then near[#near + 1] = { id = id, gap = gap } end
        end
    end
    table.sort(near, function(a, b) return a.gap < b.gap end)
    local ids = {}
    for i = 1, math.min(#near, MOST_STRUCK) do ids[i] = near[i].id end
    return ids
end

-- Listeners of "catch_success" still find the fish alive.
service:Listen("catch_success", function(self, args)
    local seat, fishId, weapon = args[2], args[4], args[6]
    local world = BattleWorld.current
    if not world or world:GetFishResID(fishId) ~= THUNDER_JELLY then return end
    local place = world:GetFishPosUI(fishId)
    jellies[fishId] = { place = place, weapon = weapon }
    self:After(FORGET_SECONDS, function() jellies[fishId] = nil end)
    if seat == Game.seatId then NetSender.SpecialFishDie(fishId, THUNDER, struckAround(world, fishId, place)) end
end)

local function bolt(from, to)
    local effects = GameEffect.inst
    if not effects then return end
    local arc = Asset.LoadPrefab(effects.object, "effect", "thunder_arc")
    local gap = to - from
    arc.localPosition = Vec3(from.x, from.y, 0)
    arc.localAngle = math.deg(math.atan(gap.y, gap.x)) - 90
    arc.localScale = Vec3(1, math.max(distance(from, to), 1) / ARC_LENGTH, 1)
    World.Destroy(arc, 1)
    local spark = Asset.LoadPrefab(effects.object, "effect", "thunder_spark")
    spark.localPosition = Vec3(to.x, to.y, 0)
    World.Destroy(spark, 1)
end

service:ListenReply("specialFish", function(self, msg)
    if msg.fType ~= THUNDER then return end
    local world = BattleWorld.current
    if not world then return end
    local jelly = jellies[msg.fId]
    jellies[msg.fId] = nil
    local from = jelly and jelly.place or Vec2(0, 0)
    local struck = {}
    for _, id in ipairs(msg.struck) do
        if world:GetFishNode(id) then
            struck[#struck + 1] = id
            bolt(from, world:GetFishPosUI(id))
        end
    end
    if #struck == 0 then return end
    Audio.PlayEffect("thunder_strike")
    if msg.seatId == Game.seatId and GameEffect.inst then GameEffect.inst:ScreenShake_1() end
    -- The gold is the table's total: each fish brings its share to the cannon, the first the remainder.
    local share = msg.chip // #struck
    self:After(FALL_SECONDS, function()
        if not IsAlive(world) then return end
        for i, id in ipairs(struck) do
            local coins = i == 1 and msg.chip - share * (#struck - 1) or share
            EventCenter.Trigger("inner_skill_explode_fish",
                { BOSS_CATCH, msg.seatId, 0, id, coins, 0, jelly and jelly.weapon or 0, true, 0 })
            world:FishDie(id, BOSS_CATCH)
        end
    end)
end)
