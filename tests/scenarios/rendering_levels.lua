-- What the graphics quality and the sea's light change at a table: the bloom, the cannons' metal, the shadows.
local aimed = require "lib.aimed"
Prefs.SetInt("quality_level", 1)
aimed.sit { seat = 1, schedule = "none", weapon = 2114, catches = "never" }

local cameras = find "Camera_EffectBloom"
local full = cameras:GetComponent("CameraBloom")
local function blooms() return full.enabled and "full" or "" end
assert(blooms() == "full", "the middle level blooms")
for _, case in ipairs { { 0, "" }, { 3, "" }, { 2, "full" }, { 3, "full" }, { 1, "full" } } do
    Prefs.SetInt("quality_level", case[1])
    EventCenter.Trigger("set_graphic_quality", { case[1] })
    assert(blooms() == case[2], ("level %d: %s"):format(case[1], blooms()))
end

-- The toad king's worth floats over it on a plate, which casts its own shadow on the boss.
local toad = standin.spawn "boss_1512"
aimed.wait_in_sight(toad)
aimed.shoot_at(toad, function() return Handler.goldOfWealthValue >= 505 end)
sleep(1)
local meter = BattleWorld.current:GetFishByFishId(toad).object:FindDeep("meter")
local plate, shade = meter:Find("plate"), meter:Find("shadow")
assert(shade and shade.activeInHierarchy, "the plate casts no shadow")
local offset = shade.position - plate.position
assert(math.abs(offset.x - 0.07) < 0.01 and math.abs(offset.y + 0.05) < 0.01, "the shadow strays from its plate")
shot "meter_shadow"

-- A ghost casts none.
local ghost = standin.spawn "boss_1537"
aimed.wait_in_sight(ghost)
local body = BattleWorld.current:GetFishByFishId(ghost).object
assert(not body:FindDeep("shadow").active, "the ghost dragon casts a shadow")
shot "ghost_dragon"

-- A boss caught at the middle level flares through the bloom.
local caught = aimed.watch "catch_boss"
standin.catches "always"
aimed.shoot_at(toad, function() return caught.times > 0 end)
wait "boss_flare"
sleep(0.5)
assert(full.enabled)
shot "flare_bloom"
