-- Fish flash when hit, and struggle and vanish when caught; bosses and tides are announced with their music.
standin.robots(0)
standin.schedule("none")
standin.catches("never")
-- Past a newcomer's red packets and tasks, whose bars would take the taps meant for the fish below them.
standin.set { created = 0, notes = { newbie_task = { step = 5 } } }
login()
Prefs.SetInt("quality_level", 1)
enter_room(28001)
local world = BattleWorld.current
local CATCH = 3

-- Waits until a fish is well inside the screen.
local function await(id)
    wait_until(function()
        local place = world:GetFishByFishId(id) and world:GetFishPosUI(id)
        return place and math.abs(place.x) < 330 and math.abs(place.y) < 200
    end, 60)
    return id, world:GetFishByFishId(id)
end

local function bring(track) return await(standin.spawn(track)) end

local function shoot(id)
    local place = world:GetFishPosUI(id)
    tap(place.x, place.y)
end

local id, view = bring "summon_1"
local sprite = view.renderers[1]
shoot(id)
wait_until(function() return sprite.color.g < 0.5 end, 3)
shot "hurt"
wait_until(function() return sprite.color.g == 1 end, 1)

standin.catches("always")
shoot(id)
wait_until(function() return view.animatorBone:GetInteger("state") == 1 end, 3)
sleep(0.3)
shot "golden"
wait_until(function() return not IsAlive(view) end, 2.2)

-- A whole wave at once shows the deaths of all small and medium kinds.
bring "group_1"
sleep(12)
local caught = world:GetFishesInScreen()
assert(#caught > 10)
for _, fish in ipairs(caught) do world:FishDie(fish.fishId, CATCH) end
sleep(0.3)
shot "wave"
sleep(0.7)
shot "wave_sinking"
sleep(1.1)
shot "wave_gone"
standin.clear_sea()

local roomMusic = played "bg_room_1"
id = standin.spawn "boss_1505"
assert(wait("warnings/detail"):GetComponent("Text").text == Config.Str "string_fish_1505")
sleep(1.1)
shot "boss_warning"
wait_gone "warnings/detail"
await(id)
shot "lantern"
assert(played "bg_boss_coming" == 1 and played "bg_room_1" == roomMusic)
world:FishDie(id, CATCH)
sleep(0.9)
shot "boss_death"
sleep(1.4)
shot "boss_sinking"
wait_gone "LightFishMask"
assert(played "bg_room_1" == roomMusic + 1)

standin.spawn "tide_1"
wait "warnings/detail"
sleep(1.1)
shot "tide_warning"
assert(played "bg_tide" == 1)
wait_until(function() return played "bg_room_1" == roomMusic + 2 end, 90)

assert(Prefs.GetInt "quality_level" == 1, "simulated time must not look like a slow machine")
Prefs.SetInt("quality_level", 2)
EventCenter.Trigger("set_graphic_quality", { 2 })
bring "summon_2"
wait "glints"
shot "high_quality"
