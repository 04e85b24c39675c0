-- Gold bought with conches: the shelf asks first, the server takes the price, and the reward popup shows the gold.
local store = require "lib.store"

standin.set { conches = 500, gold = 1000 }
login()
store.open "tabGold"
wait "QV28G003002"
shot "gold_shelf"
store.buy "QV28G003002"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("300点券", 1, true))
tap "message_box/btnOk"
wait "reward_5/btnClose"
sleep(1)
shot "reward"
store.collect()
store.settle()
assert(store.conches() == 200 and standin.gold() == 1000 + 315000, standin.gold())
assert(standin.requests("store_fish/buy") == 1)

