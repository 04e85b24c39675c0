-- Short of conches, a certified player is offered the smallest pack that covers the whole price; once it is paid, the
-- wanted product is ordered by itself, and exchanged once.
local store = require "lib.store"

standin.set { conches = 100, gold = 1000 }
login()
store.open "tabGold"
store.buy "QV28G009803"
wait "message_box/btnOk"
sleep(0.4)
shot "offer"
assert(text("message_box/tips"):find("980", 1, true))
tap "message_box/btnOk"
-- The sheet of the pack that covers 980 conches: 98 yuan, not the 30 that the price truncated to tenths would give.
wait "message_box/btnOk"
assert(text("message_box/tips"):find("¥98", 1, true), text "message_box/tips")
tap "message_box/btnOk"
store.collect()  -- the conch box
store.collect()  -- the gold
store.settle()
assert(store.conches() == 100 + 980 - 980, store.conches())
assert(standin.gold() == 1000 + 980000 + 98000, standin.gold())
assert(standin.requests("store_fish/buy") == 1)
assert(standin.requests("store_fish/order_transaction") == 2)
