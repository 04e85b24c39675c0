-- The ghost dragon brings the night with it, but round its head and its tail; the day comes back when it dies.
standin.robots(0)
standin.schedule("none")
standin.catches("never")
standin.set { created = 0, notes = { newbie_task = { step = 5 } } }
login()
enter_room(28001)
local world = BattleWorld.current
local CATCH = 3

local function haunt(name)
    local id = standin.spawn "boss_1537"
    wait_gone("warnings/detail", 12)
    local veil = wait("ghost_veil", 30)
    wait_until(function()
        local place = world:GetFishByFishId(id) and world:GetFishPosUI(id)
        return place and math.abs(place.x) < 300 and math.abs(place.y) < 180
    end, 60)
    sleep(1.6)
    local mask, fish = veil:GetComponent("FishMask"), world:GetFishByFishId(id)
    assert(mask.target1 == fish.object:FindDeep("head") and mask.target2 == fish.object:FindDeep("tail"))
    shot(name)
    world:FishDie(id, CATCH)
    return veil
end

haunt "night"
sleep(0.7)
shot "dawn"
wait_gone("ghost_veil", 3)

-- On a wider screen the veil is widened to cover it.
resize(1680, 720)
local veil = haunt "night_wide"
assert(math.abs(veil.localScale.x - (1680 / 720) / (1136 / 640)) < 0.01, veil.localScale.x)
wait_gone("ghost_veil", 3)
