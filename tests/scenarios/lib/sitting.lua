-- Steps at a table.
local sitting = {}

-- Counts an event from now on, as far as `wanted` accepts its arguments.
function sitting.count(event, wanted)
    local counter = { times = 0 }
    EventCenter.Listen(event, function(args)
        if not wanted or wanted(args) then counter.times = counter.times + 1 end
    end)
    return counter
end

-- Holds fire at one fish after another.
function sitting.hunt(rounds)
    for round = 1, rounds do
        if find "level_up/btnGet" then tap "level_up/btnGet" end -- as a player collects a level gained
        local seen = BattleWorld.current:GetFishesInScreen()
        local at = #seen > 0 and BattleWorld.current:GetFishPosUI(seen[round * 7 % #seen + 1].fishId) or Vec2(0, 60)
        hold(math.max(-330, math.min(330, at.x)), math.max(-120, math.min(150, at.y)), 1)
        -- A hold that met a notice or a hint of the HUD may open its window, as it would for a player: close it.
        for _, window in ipairs { "lottery_window", "achievement_main" } do
            if find(window) then
                tap(window .. "/btnClose")
                wait_gone(window)
            end
        end
    end
end

-- Lets every bullet and every coin land. The wallet must then show the server's balance, and go on showing it.
function sitting.settle()
    local function level()
        local wallet = HandlerPlayerProperty.inst
        return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
    end
    local calm = 0
    for _ = 1, 200 do
        sleep(1)
        calm = level() and calm + 1 or 0
        if calm == 6 then return end
    end
    error(("the wallet shows %d, the server has %d"):format(HandlerPlayerProperty.inst.gold, standin.gold()), 2)
end

-- Fires on until the shown gold equals the server's, and fails if it does not within `rounds` shots. A player who
-- keeps firing keeps catch coins in flight, and the wallet never copies the server's balance while a credit is pending:
-- a credit of nothing held for a minute stands for them, so that only the credits themselves can close the gap.
function sitting.fire_until_shown(rounds)
    local wallet = HandlerPlayerProperty.inst
    local inFlight = wallet:RegisterPropertyEvent(60, 0, 101)
    local shots = 0
    while wallet.gold ~= standin.gold() do
        shots = shots + 1
        if shots > rounds then
            error(("after %d shots the wallet shows %d, the server has %d"):format(rounds, wallet.gold, standin.gold()), 2)
        end
        hold(0, 60, 0.3)
        sleep(0.2)
    end
    EventCenter.Trigger(PropertyEvents.event_add_property, { inFlight })
    return shots
end

return sitting
