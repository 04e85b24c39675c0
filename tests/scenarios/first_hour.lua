-- A new account plays as a player would, without paying: it plays the guide, aims at fish, takes every free reward
-- that the table offers (level-up gifts, tasks, online gifts, relief), declines the offers, and raises its cannon
-- whenever the diamonds for the next step are there. The second room must open within an hour of play.
local Guide = require "lib.guide"
local sitting = require "lib.sitting"

local HOUR = 3600

local started = Time.now
standin.set { items = { [3101] = 20, [3102] = 20, [3103] = 20, [3104] = 5 } } -- what a beginner has before the guide
Guide.loginAsNewcomer()
repeat Guide.playStep() until Guide.step() == 0 or scene() == "game"
Guide.waitForTable()
local guided = Time.now - started
local SECOND_ROOM_WEAPON = Config.GetScene("28002").Min_Bet
local function played_for() return Time.now - started end

local taken = setmetatable({}, { __index = function() return 0 end })
local function took(what) taken[what] = taken[what] + 1 end

-- What comes up by itself in the middle of play: gifts are taken, offers declined.
local function answer_windows()
    if find "level_up/btnGet" then
        tap "level_up/btnGet"
        wait_gone("level_up", 5)
        took "level-up gift"
    end
    for _, offer in ipairs { "main/pack/btnBuy", "shop/tabGold" } do
        if find(offer) then
            local window = offer:match "^[^/]+"
            tap(window .. "/btnClose")
            wait_gone(offer)
        end
    end
end

-- Each chore is done when `due` holds, once the windows that came up are answered.
local CHORES = {
    { "online gift", function() return find "online_gift/btnGet" or find "btnOnlineGift/dot" end, function()
        if not find "online_gift" then
            tap "btnOnlineGift"
            wait "online_gift"
        end
        tap "online_gift/btnGet"
        sleep(1.5)
        if find "online_gift/btnClose" then tap "online_gift/btnClose" end
        wait_gone "online_gift"
    end },
    -- A beginners' room shows the task in a pane by its dock button, the others in the task bar.
    { "task", function() return find "overlay/Root/flag" or find "newbie_task_title/complete" end, function()
        -- The pane folds itself away a moment after its task is done, so the flag may go before the finger lands.
        pcall(tap, find "overlay/Root/flag" and "overlay/Root/flag" or "newbie_task_title/ground")
        sleep(1)
    end },
    { nil, function()
        local task = (find "overlay/Root/name" and text "overlay/Root/name") or ""
        return (task:find "锁定" and find "skill_lock") or (task:find "冰冻" and find "skill_freeze")
    end, function() tap(text "overlay/Root/name":find "锁定" and "skill_lock" or "skill_freeze") end },
    { "relief", function()
        return find "benefit_game/gold/bubble" and text "benefit_game/tip" == Config.Str "string_dianjilingqumianfeijinbi"
    end, function()
        tap "benefit_game/gold/bubble"
        wait_gone "benefit_game"
    end },
    { "cannon step", function() return find "offer/ready" end, function()
        tap "offer"
        sleep(1)
    end },
}

local last_report = 0
while standin.player().weapon < SECOND_ROOM_WEAPON and played_for() < 2 * HOUR do
    answer_windows()
    sitting.hunt(5)
    for _, chore in ipairs(CHORES) do
        answer_windows()
        if chore[2]() then
            chore[3]()
            if chore[1] then took(chore[1]) end
        end
    end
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
assert(standin.player().weapon >= SECOND_ROOM_WEAPON, "the second room did not open in two hours")
assert(minutes <= 60, ("the second room took %.1f minutes"):format(minutes))
answer_windows()
wait "unlock_fishroom/btnGo"
sleep(0.5)
shot "second_room"
tap "unlock_fishroom/btnGo"
wait_until(function() return Game.BigRoomID == 28002 and Game.playing end, 30)
wait_gone "loading"
