-- A new account plays as a player would, without paying: it plays the guide, aims at fish, takes every free reward
-- that the battle offers, claims its tasks, level-up gifts and relief, and raises its cannon whenever the diamonds for
-- the next step are there. It must reach the second room within an hour of play.
local Guide = require "lib.guide"
local sitting = require "lib.sitting"

local HOUR = 3600
local started = Time.now
standin.set { items = { [3101] = 20, [3102] = 20, [3103] = 20, [3104] = 5 } } -- what a beginner has before the guide
Guide.loginAsNewcomer()
repeat Guide.playStep() until Guide.step() == 0 or scene() == "game"
Guide.waitForTable()
local guided = Time.now - started

local function played_for() return Time.now - started end

local function close(window)
    if find(window .. "/btnClose") then
        tap(window .. "/btnClose")
        wait_gone(window)
    end
end

local taken = setmetatable({}, { __index = function() return 0 end })
local function took(what) taken[what] = taken[what] + 1 end

-- Everything that the battle offers for nothing, as a player collects it between shots.
local function collect()
    if find "online_gift/btnGet" then
        tap "online_gift/btnGet"
        sleep(1.5)
        took "online gift"
    elseif find "btnOnlineGift/dot" then
        tap "btnOnlineGift"
        wait "online_gift"
        return collect()
    end
    close "online_gift"
    local task = find "newbie_task_title/taskName" and text "newbie_task_title/taskName" or ""
    if find "newbie_task_title/complete" then
        tap "newbie_task_title/ground"
        sleep(1)
        took "task"
    elseif task:find "锁定" and find "skill_lock" then
        tap "skill_lock"
    elseif task:find "冰冻" and find "skill_freeze" then
        tap "skill_freeze"
    end
    if find "newbie_reward_title/tapToLottery" then
        tap "newbie_reward_title/ground"
        wait "newbie_reward_view"
        sleep(0.6)
        tap "btnDraw"
        sleep(1)
        if find "newbie_reward_pop2" then
            tap(0, -150)
            wait_gone("newbie_reward_pop2", 6)
            took "red packet"
        end
        close "newbie_reward_view"
    end
    if find "benefit_game/btnGet" then
        tap "benefit_game/btnGet"
        took "relief"
    end
    if find "offer/ready" then
        tap "offer"
        sleep(1)
        took "cannon step"
    end
end

local last_report = 0
while standin.player().weapon < 2114 and played_for() < 2 * HOUR do
    sitting.hunt(5)
    collect()
    if played_for() - last_report >= 300 then
        last_report = played_for()
        local me = standin.player()
        print(("after %4.0f s: weapon %d, level %d, gold %d, diamonds %d"):format(played_for(), me.weapon, me.level,
            standin.gold(), standin.diamonds()))
    end
end
local minutes = played_for() / 60
for what, times in pairs(taken) do print(what, times) end
print(("the second room opened after %.1f minutes of play, %.1f of them in the guide"):format(minutes, guided / 60))
shot "second_room"
assert(standin.player().weapon >= 2114, "the second room did not open in two hours")
assert(minutes <= 60, ("the second room took %.1f minutes"):format(minutes))
