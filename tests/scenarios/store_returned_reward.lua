-- Conches handed back while a reward popup is up wait for it to close, and then show in a popup of their own.
local store = require "lib.store"

login()
tap "gold/btnAdd"
wait "QV28GIFTSTORE12001/btnBuy"
sleep(0.5)
store.buy "QV28GIFTSTORE12001"
wait "reward_5/btnClose"
local line = "本次抽奖未使用的点券已返还"
standin.push("artifact", { action = "conch_return", res = { desc = line, rewards = { { name = "user:conch", count = 30 } } } })
sleep(0.5)
tap "reward_5/btnClose"
wait "reward_refunded_5/btnClose"
sleep(1)
shot "returned"
assert(text "reward_refunded_5/bonus/Text" == line)
tap "reward_refunded_5/btnClose"
wait_gone "reward_refunded_5"
store.settle()
