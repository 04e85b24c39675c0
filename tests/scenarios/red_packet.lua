-- A newcomer's red packets in the third room: the shots left count down, a draw runs its light to the drawn card and
-- pops the amount, and the counts come afresh after the result, and also when the window is closed during a draw.
local sitting = require "lib.sitting"
local layout = require "lib.layout"
local earlier = { taken = 3 }
standin.set { weapon = 2134, notes = { fowfmpqft = { ["28001"] = earlier, ["28002"] = earlier } } }
standin.robots(1)
login()
enter_room(28003)
wait "skill_lock"
wait_gone "loading"
wait("newbie_reward_title", 5)
local function shotsLeft() return tonumber(text "newbie_reward_title/needFire") end
local function shootUntilReady()
    for _ = 1, 30 do
        if NewbieReward.needCostChip <= 0 then return end
        hold(0, 100, 0.3)
    end
    error "no draw became ready"
end
assert(shotsLeft() == 5, "15,000 coins at 3,000 a shot")
sleep(0.5)
shot "bar"

local infos = standin.requests "table_call2/new_user_fowfmpqft_info"
hold(0, 100, 0.5)
sleep(0.5)
assert(shotsLeft() < 5, "the shots count down")
shootUntilReady()
wait "newbie_reward_title/tapToLottery"
sleep(0.3)
shot "ready"

tap "newbie_reward_title/ground"
wait "newbie_reward_view"
assert(text "newbie_reward_view/leftCount" == "4" and text "btnDraw" == "抽取话费红包")
sleep(0.6)
shot "window"
tap "btnDraw"
wait "newbie_reward_pop2"
sleep(0.6)
shot "result"
local drawn = standin.player().notes.fowfmpqft.cents
-- The won card stays lit under the popup, and only that one.
local lit = {}
for card = 0, 4 do
    if find("newbie_reward_view/card" .. card .. "/light"):GetComponent("Image").color.a > 0.9 then lit[#lit + 1] = card end
end
assert(#lit == 1 and text("newbie_reward_view/card" .. lit[1] .. "/face/amount") == ("%g元"):format(drawn / 100),
    "the won card is not marked")
assert(drawn > 0 and text "newbie_reward_pop2/card/amount" == ("%g元"):format(drawn / 100))
tap(0, -150)
-- The amount lands on the window's sum and says so there, not over the title or the cards.
wait("newbie_reward_pop2/stored", 2)
sleep(0.2)
for _, part in ipairs { "heading/ribbon", "heading/title", "cards", "card0", "btnClose" } do
    assert(not layout.covers("newbie_reward_pop2/stored/ground", "newbie_reward_view/" .. part), "the note covers " .. part)
end
shot "stored"
wait_gone("newbie_reward_pop2", 6)
wait_until(function() return text "newbie_reward_view/leftCount" == "3" end, 3)
assert(standin.requests "table_call2/new_user_fowfmpqft_info" == infos + 1)
assert(text "btnDraw" == "还需15发" and text "sum/amount" == ("%g元"):format(drawn / 100))
shot "counted"

-- With shots still to fire the button sends the player back to them. Closed during the second draw, the window still
-- asks for the counts that the result would have.
tap "btnDraw"
wait_gone "newbie_reward_view"
shootUntilReady()
tap "newbie_reward_title/ground"
wait "newbie_reward_view"
sleep(0.5)
tap "btnDraw"
sleep(0.8)
tap "newbie_reward_view/btnClose"
wait_gone "newbie_reward_view"
wait_until(function() return NewbieReward.leftLotteryCount == 2 end, 3)
assert(standin.requests "table_call2/new_user_fowfmpqft_info" == infos + 2 and not find "newbie_reward_pop2")
sitting.settle()
