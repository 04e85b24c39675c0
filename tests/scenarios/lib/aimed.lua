-- Steps with the lasers, the nuclear bombs and the bosses.
local aimed = {}

-- Sits at a table with ordinary waves, where the player's hits always catch. No level-up adds to the gold.
function aimed.sit(options)
    standin.set { weapon = options.weapon, items = options.items }
    standin.seat(options.seat or 1)
    standin.robots(options.robots or 0)
    standin.catches(options.catches or "always")
    standin.schedule(options.schedule or "waves")
    login()
    enter_room(options.room or 28001)
    standin.set { level = 100 }
    sleep(1.5)
end

-- Keeps the arguments of the event's latest delivery.
function aimed.watch(event)
    local seen = { times = 0 }
    EventCenter.Listen(event, function(args) seen.times, seen.args = seen.times + 1, args end)
    return seen
end

function aimed.pick(button)
    tap "btnWeapons"
    tap("rack/" .. button)
end

function aimed.wait_for_wallet()
    wait_until(function()
        local wallet = HandlerPlayerProperty.inst
        return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
    end, 20)
end

-- From here on nothing is caught.
function aimed.assert_cannon_fires()
    standin.catches "never"
    local before = standin.gold()
    hold(0, 60, 0.6)
    wait_until(function() return standin.gold() < before end, 2)
end

-- Refills the sea, and lets the bullets that still bounce about it land before hits catch again.
function aimed.await_fresh_sea(track)
    standin.spawn(track)
    sleep(14)
    wait_until(function() return #BattleWorld.current.bulletRoot.children == 0 end, 60)
    standin.catches "always"
end

function aimed.wait_in_sight(fishId, margin)
    wait_until(function()
        local at = BattleWorld.current:GetFishPosUI(fishId)
        return at ~= Vec2(0, 0) and math.abs(at.x) < (margin or 300) and math.abs(at.y) < 170
    end, 60)
end

-- Spawns the boss of the track and fires at it until it is caught. Returns the boss and the watch of "catch_boss".
function aimed.catch_boss(track)
    local caught = aimed.watch "catch_boss"
    local boss = standin.spawn(track)
    aimed.wait_in_sight(boss)
    aimed.shoot_at(boss, function() return caught.times > 0 end)
    return boss, caught
end

-- Fires at the fish until `done`.
function aimed.shoot_at(fishId, done)
    for _ = 1, 200 do
        if done() then return end
        local at = BattleWorld.current:GetFishPosUI(fishId)
        hold(math.max(-400, math.min(400, at.x)), math.max(-130, math.min(130, at.y)), 0.3)
    end
    error("the fish " .. fishId .. " outlasted the shots", 2)
end

return aimed
