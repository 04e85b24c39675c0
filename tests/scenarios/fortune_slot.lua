-- The fortune god's slot machine from the activity centre: a stake the wallet cannot cover is refused before it is
-- sent, then three spins of the least stake turn the reels to what the stand-in drew (nothing, a prize, the big prize),
-- each prize shown and the recent wins listed; the wallet ends as the server has it.
local store = require "lib.store"
local sizes = require "lib.sizes"

-- The last spin's answer, as the stand-in sent it.
local spun
NetCenter.ListenHot("game_mammon_slot_once", function(message) spun = (message.result or message) end)
-- How many lists of recent wins have come.
local winLists, lists = 0, 0
NetCenter.ListenHot("game_mammon_recent_slot_record", function() winLists = winLists + 1 end)

set("standin.fortune_slot_rewards", "0,2,6")
standin.set { gold = 30000 }
login()
-- Its tab is high in the centre's column, above the fold.
tap "btnActivity"
wait "activity_centre"
wait "tab_fortune_slot"
sleep(0.5)
tap "tab_fortune_slot"
wait "fortune_slot"
wait_until(function() return text "chips/chip1/Text" ~= "" and text "spins" ~= "" end)
sleep(0.6)
shot "page"
assert(text "chips/chip1/Text" == "1,000" and text "chips/chip4/Text" == "10万", "the stakes are the server's")
assert(text "spins" == "今日剩余：30次" and text "charged" == "已投入：0")
assert(find "empty", "no wins yet says so")

-- The dearest stake is more than the wallet holds: the page says so and asks nothing.
tap "chips/chip4"
tap "btnSpin"
wait_until(function() return text "message_tips" == "金币不足，换个小一点的押注吧" end)
assert(standin.requests "game/mammon_slot_once" == 0, "a stake beyond the wallet was sent")
wait_gone("message_tips", 5)

tap "chips/chip1"
for spin = 1, 3 do
    spun, lists = nil, winLists
    local gold = standin.gold()
    tap "btnSpin"
    wait_until(function() return spun ~= nil end)
    if #spun.res.rewards > 0 then
        -- The new list names the prize, which the reels have yet to show: it waits for them.
        wait_until(function() return winLists > lists end)
        assert(played "activity_fortune_slot_stop" < 3 * spin, "the reels had stopped before the list came")
        local first = find "wins/viewport/content/win1/what"
        assert(first == nil and spin == 2 or first and text "wins/viewport/content/win1/what" == "金币×2,000",
            "the list shows the prize while the reels turn")
    end
    assert(spun.code == 0, "the spin is refused")
    local paid = 0
    for _, reward in ipairs(spun.res.rewards) do
        if reward.name == "user:chip" then paid = paid + reward.count end
    end
    assert(standin.gold() == gold - 1000 + paid, "the stand-in takes the stake and pays the prize")
    if spin == 1 then
        sleep(0.3)
        shot "turning"
    end
    assert(spun.res.rewardId == ({ 0, 2, 6 })[spin])
    wait_until(function() return played "activity_fortune_slot_stop" == 3 * spin end, 5)
    if #spun.res.rewards > 0 then
        if spin == 3 then
            wait("reward_5", 5)
            sleep(1)
            shot "big_prize"
            assert(find "jackpot" and find "jackpot".activeInHierarchy, "the big prize has its glow")
            assert(played "activity_fortune_slot_jackpot" == 1, "and its fanfare")
        end
        store.collect()
    else
        wait_until(function() return text "state" == "这次没有中奖，再转一次试试手气" end)
    end
    wait_until(function() return find "btnSpin":GetComponent("Button").interactable end, 5)
end
wait_until(function() return text "spins" == "今日剩余：27次" and text "charged" == "已投入：3,000" end)
-- The big prize paid gold and diamonds: the board lists each, newest first, after the second spin's gold.
wait "wins/viewport/content/win3"
assert(not find "empty", "the wins are listed")
assert(text "wins/viewport/content/win2/what" == "钻石×50" and text "wins/viewport/content/win3/what" == "金币×2,000")
assert(text "wins/viewport/content/win1/when" == "刚刚")
sleep(0.5)
shot "spun"
store.settle()
sizes.shots "sizes"
