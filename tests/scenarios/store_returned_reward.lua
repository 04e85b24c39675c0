-- What the server hands back waits for the reward popup on the screen, then shows in popups of its own: conches
-- first, then items ten at a time, and the last one ends the chain.
local store = require "lib.store"

login()
store.open_a_reward()

local line = "本次抽奖未使用的点券已返还"
standin.push("artifact", { action = "conch_return", res = { desc = line, rewards = { { name = "user:conch", count = 30 } } } })
local items = {}
for _, id in ipairs { 13101, 13102, 13103, 13104, 13106, 13107, 13108, 13109, 13110, 13111, 13112, 13113 } do
    items[#items + 1] = { name = "item:" .. id, count = 1 }
end
standin.push("artifact", { action = "lottery_return", res = { desc = "未开启的道具已返还", rewards = items } })
sleep(0.5)
local finished = 0
EventCenter.Listen("lottery_reward_ani_finish", function() finished = finished + 1 end)
tap "reward_5/btnClose"

wait "reward_refunded_5/btnClose"
sleep(1)
shot "conches"
assert(text "reward_refunded_5/bonus/Text" == line)
tap "reward_refunded_5/btnClose"

wait "reward_refunded/btnClose"
sleep(1.5)
shot "items"
assert(text "reward_refunded/bonus/Text" == "未开启的道具已返还")
assert(finished == 0)
tap "reward_refunded/btnClose"

wait "reward_refunded_5/btnClose"
assert(find "reward_refunded_5/2" and not find "reward_refunded_5/3", "the two that did not fit")
tap "reward_refunded_5/btnClose"
wait_gone "reward_refunded_5"
assert(finished == 1)
store.settle()
