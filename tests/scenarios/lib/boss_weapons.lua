-- Steps for the scenarios of the weapons that fish give.
local sitting = require "lib.sitting"

local weapons = {}
local goldWhenWon

weapons.effects = {
    drill = "1401_drill_effect", bomb = "1402_sbomb_effect", hammer = "1402_hammer_effect",
    palm = "1409_rulaishengzhang_effect", plate = "1410_dragonplate",
}

-- Sits down in an empty sea, at a level where no level-up adds to the gold.
function weapons.sit(seat, robots)
    standin.set { level = 100, weapon = 2114 }
    standin.seat(seat)
    standin.robots(robots)
    standin.schedule("none")
    standin.catches("never")
    login()
    enter_room(28002)
end

-- Sends in a fish of that kind with a wave around it, and returns its id once it is well inside the screen.
function weapons.bring(kind)
    standin.spawn "group_1"
    local id, world = standin.spawn("special_" .. kind), BattleWorld.current
    wait_until(function() return world:GetFishResID(id) ~= 0 and math.abs(world:GetFishPosUI(id).x) < 300 end, 30)
    return id
end

-- Shoots at such a fish until the weapon is won. The table that it returns holds the results of the `replies` to come.
function weapons.win(kind, name, replies)
    local heard = {}
    for _, key in ipairs(replies) do
        heard[key] = {}
        NetCenter.Listen(key, function(message) table.insert(heard[key], message) end)
    end
    local id, world = weapons.bring(kind), BattleWorld.current
    standin.catches("always")
    for _ = 1, 30 do
        local at = world:GetFishPosUI(id)
        tap(at.x, at.y)
        for _ = 1, 10 do
            if find(weapons.effects[name]) then
                standin.catches("never")
                goldWhenWon = standin.gold()
                return heard
            end
            sleep(0.06)
        end
    end
    error("the " .. name .. " was not won", 2)
end

function weapons.amount(label) return tonumber((text(label):gsub(",", ""))) end

function weapons.cannon_fires()
    local shots = sitting.count("fire_battery", function(args) return args[1] == Me.userId end)
    tap(60, 60)
    sleep(0.5)
    return shots.times > 0
end

-- The weapon goes, having shown its gain in the wallet by itself; the books agree, and the cannon fires again.
function weapons.finish(name, gain)
    wait_gone(weapons.effects[name], 45)
    assert(gain > 0 and standin.gold() >= goldWhenWon + gain, "the gain was not paid")
    assert(HandlerPlayerProperty.inst.gold == standin.gold(), "the gain was not shown")
    sitting.settle()
    assert(weapons.cannon_fires(), "the cannon is blocked")
end

return weapons
