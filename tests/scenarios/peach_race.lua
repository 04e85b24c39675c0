-- The peach race from the bag's peach: the rules first, a racer cheered with a peach, the race run to the stand-in's
-- order and the cheered racer's place paid, a second race after it, and a cheer refused for want of a peach.
standin.set { items = { [3741] = 3 } }
login()
local wallet = HandlerPlayerProperty.inst

local function settle()
    wait_until(function()
        return Bag.GetItemCount(3741) == standin.item(3741) and wallet.gold == standin.gold()
            and wallet.diamond == standin.diamonds()
    end, 20)
end

tap "btnPack"
wait "bag/item_3741"
tap "item_3741"
sleep(0.2)
tap "btnLeft"
wait "main/rules"
wait_gone "bag"
wait_until(function() return text "prizes" ~= "" end)
sleep(0.5)
shot "rules"
tap "btnCloseRules"
wait_gone "rules"
sleep(0.3)
shot "start"

local function race(racer, name)
    local gold, peaches = standin.gold(), standin.item(3741)
    tap("racer" .. racer)
    wait("racer" .. racer .. "/cheer")
    assert(standin.item(3741) == peaches - 1, "a cheer costs a peach")
    sleep(1.8)
    shot(name .. "_running")
    wait "reward_5"
    sleep(0.5)
    shot(name .. "_over")
    assert(standin.gold() > gold, "every place is paid")
    local place = tonumber(text("medal" .. racer .. "/place"))
    assert(text "result":find("第 " .. place .. " 名"), "the result names the place the racer came in")
    tap "reward_5/btnClose"
    wait_gone "reward_5"
    shot(name .. "_placed")
    settle()
    tap "btnAgain"
    wait_gone("racer" .. racer .. "/cheer")
end

race(1, "first")
race(3, "second")

-- Left to its countdown, a prize collects itself and its cells fly off; the race stays dimmed meanwhile.
tap "racer2"
wait "reward_5"
wait_until(function() return text "reward_5/timeText" == "1" end, 8)
assert(find "reward_5", "the prize has gone before its cells flew")
assert(find("reward_5/shade"):GetComponent("Image").alpha > 0.8, "the race lost its shade while the cells flew")
sleep(0.2)
shot "collecting"
wait_gone "reward_5"
settle()
tap "btnAgain"

-- The rules open again from their button.
tap "btnDetail"
wait "main/rules"
tap "btnCloseRules"
wait_gone "rules"

tap "racer0"
sleep(1)
assert(not find "racer0/cheer" and standin.requests "game/peach_race_start" == 3, "no peach, no race")
tap "main/btnClose"
wait_gone "main"
settle()
