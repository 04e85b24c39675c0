-- The bonus lottery from the battle: five golden fish open the draw, the window offers the pool's grade, a lower tab
-- leads back to it, the draw is confirmed, the picked card shows the server's prize and the others the rest of the
-- grade, and the won card flies to the seat.
local hud = require "lib.hud"
local sitting = require "lib.sitting"
standin.robots(0)
standin.schedule "none"
standin.catches "always"
local pool = 1500000 -- grade 3
hud.sit { items = { [3903] = 1 }, notes = { lotteryFishNum = 0, lotteryPool = pool } }

tap "skill_lock"
for caught = 1, 5 do
    standin.spawn "summon_1"
    wait_until(function() return standin.player().notes.lotteryFishNum == caught end, 20)
end
wait_until(function() return Lottery.lotteryFishNum == 5 end, 10)
wait_until(function() return not Game.play.isSkillLock end, 20)
sitting.settle()
local prizes = { 101, 102, 3104, 3106, 3107, 3108, 3109, 3110, 3126 }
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
sleep(0.8)
shot "window"
local grade = Lottery.GetCurLotteryGrade(Lottery.lotteryPool)
assert(grade == 3, "1,500,000 and a little more is the third grade")
assert(text "lottery_window/mainButton/Text" == "点击抽奖")

local clicks = played "common_click"
tap "tab2"
sleep(0.6)
assert(played "common_click" == clicks + 1, "a tab's press sounds one click")
assert(text "lottery_window/mainButton/Text" == "前往抽奖" and find "lottery_window/textHigher")
shot "lower_tab"
tap "lottery_window/mainButton"
sleep(0.6)
assert(text "lottery_window/mainButton/Text" == "点击抽奖")
tap "tab5"
sleep(0.4)
tap "tab7"
sleep(0.6)
shot "top_tab"
tap "tab4"
sleep(0.4)
tap "tab3"
sleep(0.4)

tap "lottery_window/mainButton"
wait "message_box"
sleep(0.4)
shot "confirm"
-- The pool still missing for the next grade is told as a plain number.
local missing = tostring(math.tointeger(Lottery.GetCurGradeThreshold(4) - Lottery.lotteryPool))
assert(text("message_box/tips"):find("再积累" .. missing .. "奖金", 1, true), text "message_box/tips")
tap "message_box/btnOk"
wait_until(function() return standin.player().notes.lotteryFishNum == 0 end, 5)
sleep(1)
shot "dealt"
wait("lottery_window/pickHint", 4)
tap "draw/card1"
sleep(0.7)
local picked = text "draw/card1/face/num"
shot "picked"
wait("lottery_window/btnContinue", 4)
sleep(0.6)
shot "revealed"

-- Each of the grade's prizes lies under exactly one card, the won one under the picked card.
local names = {}
for i = 1, 6 do
    local shown = text("draw/card" .. i .. "/face/num") .. " " .. text("draw/card" .. i .. "/face/name")
    assert(not names[shown], "a prize shows twice: " .. shown)
    names[shown] = true
end

tap "lottery_window/btnContinue"
wait_gone "lottery_window"
wait "lottery_card"
assert(find "View/lottery_card" and not find "popup_canvas/lottery_card", "the card flies over the table, not among the windows")
sleep(1)
shot "flying"
wait_gone("lottery_card", 8)
assert(Lottery.lotteryFishNum == 0 and Lottery.lotteryPool == 0)
-- The stand-in paid exactly the prize that the picked card showed.
local after, won = holdings(), tonumber((picked:gsub(",", "")))
local gains = 0
for _, item in ipairs(prizes) do
    if after[item] ~= before[item] then
        gains = gains + 1
        assert(after[item] - before[item] == won, ("item %d rose by %d, the card said %d"):format(item, after[item] - before[item], won))
    end
end
assert(gains == 1)
sitting.settle()
