-- The growth fund from the lobby's button: a free reward claimed, the rest claimed at once, the fund bought and its
-- paid reward claimed, with the wallet and the bag equal to the stand-in's.
local store = require "lib.store"
local kLock, kFreeze = 3101, 3102

standin.set { conches = 3000, weapon = 2116 }
login()
wait "btnGrowth"
sleep(0.5)
tap "btnGrowth"
wait "growth_big_gift/levels/wp2110/free/btnUp"
sleep(1)
shot "page"
assert(text "wp2110/plate/Text" == "100倍炮")
assert(find "growth_big_gift/lockFund", "the paid track is locked")
assert(not find "wp2121/free/btnUp", "a level not reached is not claimable")
wait_until(function() return GameNotify.Inst:GetNotifyCount("grow_up_fund") == 3 end)

local diamonds = standin.diamonds()
tap "wp2110/free/btnUp"
store.collect()
store.settle()
assert(standin.diamonds() == diamonds + 20)
wait_gone "wp2110/free/btnUp"
assert(find "wp2110/free/check")
-- The page moves on to the next level that is due, and stays there from then on.
local content = find "growth_big_gift/levels/viewport/content"
wait_until(function() return math.abs(content.anchoredPosition.x + 120) < 1 end)

-- Claiming all takes what is due of both tracks, here the free one's.
local locks = standin.item(kLock)
diamonds = standin.diamonds()
tap "head/btnGetAll"
store.collect()
store.settle()
assert(standin.item(kLock) == locks + 3 and standin.diamonds() == diamonds + 30)
wait_until(function() return Bag.GetItemCount(kLock) == standin.item(kLock) end)

tap "head/btnBuy"
wait "buy/btnBuy"
sleep(0.6)
shot "buy"
tap "buy/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("1980点券", 1, true))
tap "message_box/btnOk"
wait_until(function() return store.conches() == 1020 end)
wait "message_box/btnOk"
assert(text "message_box/tips" == Config.Str("string_chengzhangjijingoumaiwancheng"))
tap "message_box/btnOk"
wait_gone "buy/btnBuy"
tap "buy/btnClose"
wait_gone "buy"
store.settle()
wait_gone "growth_big_gift/lockFund"

diamonds = standin.diamonds()
local freezes = standin.item(kFreeze)
wait "wp2110/fund/btnFund"
sleep(0.5)
shot "bought"
tap "head/btnGetAll"
store.collect()
store.settle()
assert(standin.diamonds() == diamonds + 60 + 80 and standin.item(kLock) == locks + 3 + 10)
wait_until(function()
  return Bag.GetItemCount(kLock) == standin.item(kLock) and Bag.GetItemCount(kFreeze) == standin.item(kFreeze)
end)
assert(not find "wp2110/fund/btnFund")
wait_until(function() return GameNotify.Inst:GetNotifyCount("grow_up_fund") == 0 end)
sleep(0.8)
shot "claimed"
