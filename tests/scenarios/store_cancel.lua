-- A payment given up at the sheet ends in the apology and changes nothing.
local store = require "lib.store"

standin.set { conches = 40 }
login()
store.open()
store.buy "QV28C000611101"
tap "message_box/btnCancel"
wait "message_box/btnOk"
sleep(0.5)
assert(text("message_box/tips"):find("充值未能成功", 1, true), text "message_box/tips")
shot "apology"
tap "message_box/btnOk"
store.settle()
assert(store.conches() == 40)
assert(standin.requests("open/v4/pay/confirm") == 0)
