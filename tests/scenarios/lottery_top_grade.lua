-- The bonus lottery's other roads: with four fish the window shows how many are missing and its button opens the fish
-- book; the top grade draws without asking; a player who picks nothing gets a card picked for them, and the window
-- ends by itself.
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local sizes = require "lib.sizes"
standin.robots(0)
standin.schedule "none"
standin.catches "always"
hud.sit { items = { [3903] = 1 }, notes = { lotteryFishNum = 4, lotteryPool = 26000000 } }

tap "btnBonus"
wait_until(function() return wait "counter".localScale.x == 1 end, 3)
tap "counter"
wait "lottery_window"
sleep(0.8)
assert(text "groupUnenough/bar/Text" == "4/5" and text "lottery_window/mainButton/Text" == "查看奖金鱼")
assert(wait "tabs":GetComponent("ScrollRect").horizontalPosition > 0.99, "the seventh tab lies at the strip's right end")
shot "four_fish"
-- The window keeps within the narrower and the wider screens.
sizes.shots("four_fish", 0.4)
sleep(0.3)
tap "lottery_window/mainButton"
wait "fish_book"
assert(windows()[#windows()] == "ui_game_fish_book", "the fish book opens as a window over the lottery's")
sleep(0.5)
shot "fish_book"
tap "fish_book/btnClose"
wait_gone "fish_book"
tap "lottery_window/btnClose"
wait_gone "lottery_window"

tap "skill_lock"
standin.spawn "summon_1"
wait_until(function() return Lottery.lotteryFishNum == 5 end, 20)
wait_until(function() return not Game.play.isSkillLock end, 20)
sitting.settle()
local prizes = { 101, 102, 3109, 3126 } -- what the top grade holds
local function holdings()
    local counts = {}
    for _, item in ipairs(prizes) do counts[item] = standin.item(item) end
    return counts
end
local before = holdings()

tap "btnBonus"
wait_until(function() return wait "counter".localScale.x == 1 end, 3)
tap "counter"
wait "lottery_window"
sleep(0.5)
assert(text "lottery_window/mainButton/Text" == "点击抽奖")
tap "lottery_window/mainButton"
wait_until(function() return standin.player().notes.lotteryFishNum == 0 end, 5)
assert(not find "message_box", "the top grade asks nothing")
wait "lottery_window/pickHint"
wait("lottery_window/btnContinue", 16)
sleep(0.5)
shot "picked_for_me"
local won
for i = 1, 6 do
    if find("draw/card" .. i .. "/glow") then won = tonumber((text("draw/card" .. i .. "/face/num"):gsub(",", ""))) end
end
wait_gone("lottery_window", 14)
wait_gone("lottery_card", 8)
sitting.settle()
local after, gains = holdings(), 0
for _, item in ipairs(prizes) do
    if after[item] ~= before[item] then
        gains = gains + 1
        assert(after[item] - before[item] == won, ("item %d rose by %d, the card said %d"):format(item, after[item] - before[item], won))
    end
end
assert(gains == 1)
