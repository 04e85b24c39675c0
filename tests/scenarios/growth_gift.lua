-- A growth gift from the lobby's button: bought, its purchase reward and its first multiple claimed, the next still
-- out of reach, with the wallet and the bag equal to the stand-in's.
local store = require "lib.store"
local kLock = 3101

standin.set { conches = 500, weapon = 2110 }
login()
wait "growth_gift_btn"
sleep(0.5)
shot "dock"
tap "growth_gift_btn"
wait "growth_gift/levels/level1"
sleep(0.8)
shot "offer"
assert(text "head/price/Text" == "300" and text "head/worth/value" == "3000")
assert(text "now/gold" == Utils.GetGainNumberString(300000))
assert(find "head/bought/btnBuy", "an unbought package offers itself")

-- Before buying, a claim is refused here.
tap "now/btnGet"
wait "message_box/btnOk"
assert(text "message_box/tips" == "请先购买礼包")
tap "message_box/btnOk"
wait_gone "message_box"

tap "head/bought/btnBuy"
wait_until(function() return store.conches() == 200 end)
wait_gone "growth_gift/head/bought/btnBuy"
store.settle()

local gold = standin.gold()
tap "now/btnGet"
store.collect()
store.settle()
assert(standin.gold() == gold + 300000)
wait_until(function() return text "now/btnGet/Text" == "已领取" end)

-- The first multiple, 100, is reached; the second, 500, is not.
local locks = standin.item(kLock)
gold = standin.gold()
assert(text "levels/level1/btnGet/Text" == "领取")
tap "levels/level1/btnGet"
store.collect()
store.settle()
assert(standin.gold() == gold + 50000 and standin.item(kLock) == locks + 5)
wait_until(function() return Bag.GetItemCount(kLock) == standin.item(kLock) end)
sleep(0.5)
assert(text "levels/level2/btnGet/Text" == "未达成")
shot "claimed"
