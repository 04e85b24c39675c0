-- What each code of the fish table's `death_effect` shows. A show gets the catalogue of effects, the fish's view and
-- the place of the catch in UI units.
local Deaths = {}

-- Bursts are drawn for a fish of this length, in view units.
local BURST_LENGTH = 1.6
local SMALLEST_BURST, LARGEST_BURST = 0.6, 1.6
local GOLD_BURST_DELAY = 0.6

local function style(entry)
    return function(effects, view) effects[entry](effects, view) end
end

local function shake(entry)
    return function(effects) effects[entry](effects) end
end

local function burst(entry)
    return function(effects, view, place)
        effects[entry](effects, place, math.min(math.max(view.fishSize / BURST_LENGTH, SMALLEST_BURST), LARGEST_BURST))
    end
end

local function clip(name)
    return function(_, view) view.animatorDie:Play(name) end
end

local function plain(effects, view)
    effects:DieEffectCatchAnim(view)
    view.animatorDie:Play("die")
end

local function goldBurst(effects, view)
    effects:GoldBigExplode(view, GOLD_BURST_DELAY)
    Asset.LoadPrefab(view.object, "effect", "boss_flare")
end

local shows = {
    [DieEffect.DEFULT] = plain,
    [DieEffect.FAST_ANIM] = style "DieEffectFastAnim",
    [DieEffect.CATCH_ANIM] = style "DieEffectCatchAnim",
    [DieEffect.ZOOM_FADE] = style "DieEffectZoomOutFade",
    [DieEffect.RANDOM_ROTATE] = style "DieEffectRandRotate",
    [DieEffect.ZOOM_IN_15] = style "DieEffectZoomIn1",
    [DieEffect.ZOOM_IN_18] = style "DieEffectZoomIn2",
    [DieEffect.BOSS_SHAKE] = style "DieEffectShake",
    [DieEffect.FADEOUT_1] = style "DieEffectFadeout1",
    [DieEffect.FADEOUT_2] = style "DieEffectFadeout2",
    [DieEffect.ROTATE_FADE] = style "DieEffectRotateFade",
    [DieEffect.ROTATE_SINK1] = clip "sink",
    [DieEffect.ROTATE_SINK2] = clip "sink_slowly",
    [DieEffect.ROTATE_FADE2] = style "DieEffectRotateFade2",
    [DieEffect.HIDE] = function(_, view) view.object:SetActive(false) end,
    [DieEffect.SHAKE_SCENE_1] = shake "ScreenShake_1",
    [DieEffect.SHAKE_SCENE_2] = shake "ScreenShake_2",
    [DieEffect.SHAKE_SCENE_3] = shake "ScreenShake_3",
    [DieEffect.P_STAR_SMALL] = burst "Star_Particle_Small",
    [DieEffect.P_STAR_BIG] = burst "Star_Particle_Big",
    [DieEffect.P_SMOKE] = burst "Smoke_Particle",
    [DieEffect.P_FIREWORK] = burst "Firework_Particle",
    [DieEffect.SHARP_EXPLODE] = burst "Explode_Flash",
    [DieEffect.GOLD_EXPLODE] = burst "Gold_Explode",
    [DieEffect.EXPLODE_EFF_1] = burst "Firework_Blue",
    [DieEffect.EXPLODE_EFF_2] = burst "Firework_Yellow",
    [DieEffect.EXPLODE_EFF_3] = burst "Firework_Particle",
    [DieEffect.COIN_EXPLODE_BIG] = goldBurst,
}

-- The sea would never stand still if it shook for all four seats.
local ownOnly = { [DieEffect.SHAKE_SCENE_1] = true, [DieEffect.SHAKE_SCENE_2] = true, [DieEffect.SHAKE_SCENE_3] = true }

function Deaths.Play(view, place, isOwn)
    local effects = GameEffect.inst
    if not effects then return view.animatorDie:Play("die") end
    -- A fish that is caught in the ice struggles all the same.
    if view.animatorBone.speed == 0 then view.animatorBone.speed = 1 end
    local row = Config.GetFish(view.fishResId)
    local codes = row and row.dieEffect or {}
    if #codes == 0 then codes = { DieEffect.DEFULT } end
    for _, code in ipairs(codes) do
        if isOwn or not ownOnly[code] then (shows[code] or plain)(effects, view, place) end
    end
end

return Deaths
