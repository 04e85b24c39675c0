-- The weapons that fish give, in other hands: hosted robots', another client's, and those of seats that are left.
local sitting = require "lib.sitting"
local weapons = require "lib.boss_weapons"

local kinds = { drill = 1406, bomb = 1407, hammer = 1408, palm = 1409, plate = 1410 }
local order = { "drill", "bomb", "hammer", "palm", "plate" }
local grants = { drill = "drill_get", bomb = "sbomb_get", hammer = "drammer_get", palm = "rulaishenzhang_get", plate = "dragonplate_get" }
local last = {}
for _, key in ipairs { "drill_get", "sbomb_get", "drammer_get", "rulaishenzhang_get", "dragonplate_get", "drill_explode",
    "sbomb_burst", "drammer_fire", "rulaishenzhang_fire" } do
    NetCenter.Listen(key, function(message) last[key] = message end)
end

-- Returns the seat that won it.
local function let_robots_win(name)
    last[grants[name]] = nil
    standin.catches("robots")
    for _ = 1, 5 do
        standin.spawn("special_" .. kinds[name])
        for _ = 1, 450 do
            if last[grants[name]] then
                standin.catches("never")
                standin.spawn "tide_1"
                return last[grants[name]].seatId
            end
            sleep(0.1)
        end
    end
    error("no robot won the " .. name)
end

local function all_gone(seconds)
    for _, effect in pairs(weapons.effects) do wait_gone(effect, seconds) end
end

weapons.sit(1, 3)

-- A weapon that the stand-in had to end by its clock would take longer, and kill nothing.
local strikes = { drill = "drill_explode", bomb = "sbomb_burst", hammer = "drammer_fire", palm = "rulaishenzhang_fire" }
for _, name in ipairs(order) do
    local seat = let_robots_win(name)
    sleep(8)
    shot("robot_" .. name)
    all_gone(40)
    assert(not strikes[name] or last[strikes[name]].seatId == seat, name)
    assert(name == "drill" or name == "plate" or name == "bomb" or next(last[strikes[name]].items), name)
    assert(weapons.cannon_fires())
    standin.clear_sea()
end

for _, name in ipairs(order) do
    local seat = let_robots_win(name)
    sleep(4)
    standin.unseat(seat)
    all_gone(35)
    assert(weapons.cannon_fires())
    standin.clear_sea()
end

-- The own drill and another client's at once, with that client's bomb as well. None of its steps is reported from here.
standin.robots(0)
for seat = 2, 4 do
    if standin.seated(seat) then standin.unseat(seat) end
end
local drillCrab, bombCrab = standin.spawn "special_1406", standin.spawn "special_1407"
weapons.bring(1403)
standin.push("drill_get", { seatId = 3, userId = 77, fishId = drillCrab })
standin.push("sbomb_get", { seatId = 4, userId = 78, fishId = bombCrab, burstTimes = 3 })
standin.push("killedFishes", { fishes = { drillCrab, bombCrab } })
standin.push("sbomb_locs", { locs = { 1, 3, 0 } })
local requests = standin.requests "table_call/skill"
sleep(4)
standin.push("drill_fire", { seatId = 3, drill_fishId = drillCrab, loc = { 0.25, 0.125 } })
sleep(3.2)
shot "replay"
assert(find "drill_bullet_1" and text "effect_counter" == "2")
standin.push("drill_over", { seatId = 3, drill_fishId = drillCrab })
sleep(10)
assert(standin.requests "table_call/skill" == requests)

standin.clear_sea()
local heard = weapons.win(1403, "hammer", { "drammer_fire" })
standin.push("drill_explode", { seatId = 3, userId = 77, drill_fishId = drillCrab, loc = { 0, 0 }, gain = 4321, catchedFids = { ["9999"] = 1 } })
wait "gold_drill_turntable"
sleep(3)
shot "two_at_once"
assert(weapons.amount "gold_drill_turntable/gain" == 4321)
wait "gold_hammer_turntable"
weapons.finish("hammer", heard.drammer_fire[1].gain)
all_gone(1)
sitting.settle()
