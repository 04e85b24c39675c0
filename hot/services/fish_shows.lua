-- How fish take a hit, die and flee, in whichever battle is being played.
local Deaths = require "shows.deaths"

local service = require("frame.scope"):New()

local FLED = 1
local CAUGHT = { [3] = true, [4] = true, [5] = true }
local HURT_SECONDS = 0.1
local HURT_TINT = Color(1, 0.42, 0.36, 1)

local hurt = {}  -- by fish id: the colours to go back to, by sprite
local dying = {} -- by fish id: its view and place

local function heal(fishId)
    for sprite, color in pairs(hurt[fishId] or {}) do
        if IsAlive(sprite) then sprite.color = color end
    end
    hurt[fishId] = nil
end

service:Listen("fish_node_bullet_hit", function(self, args)
    local fishId = args[1]
    local view = BattleWorld.current:GetFishByFishId(fishId)
    if not view or hurt[fishId] then return end
    hurt[fishId] = {}
    for _, renderer in ipairs(view.renderers) do
        local sprite = IsAlive(renderer) and renderer.object:GetComponent("SpriteRenderer")
        if sprite then
            hurt[fishId][sprite] = sprite.color
            sprite.color = sprite.color * HURT_TINT
        end
    end
    self:After(HURT_SECONDS, function() heal(fishId) end)
end)

-- The last moment at which the world still knows the fish.
service:Listen("fish_die", function(_, args)
    local fishId, reason, world = args[1], args[3], BattleWorld.current
    if not world or not (reason == FLED or CAUGHT[reason]) then return end
    dying[fishId] = { view = world:GetFishByFishId(fishId), place = world:GetFishPosUI(fishId) }
end)

service:Listen("fish_node_destroy", function(_, args)
    local fishId, reason, seatId = args[1], args[2], args[3]
    local fish = dying[fishId]
    dying[fishId] = nil
    heal(fishId)
    if not fish or not IsAlive(fish.view) then return end
    if reason == FLED then
        fish.view.animatorDie:Play("flee")
    else
        Deaths.Play(fish.view, fish.place, seatId == Game.seatId)
    end
end)
