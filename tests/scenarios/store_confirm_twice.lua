-- An order that the sheet confirms a second time is refused: the conches come once.
local store = require "lib.store"

login()
store.open()
store.buy "QV28C000611101"
tap "message_box/btnOk"
store.collect()
store.settle()
assert(store.conches() == 60)

local paid
for id, order in pairs(standin.player().notes.store.orders) do
    if order.prod == "QV28C000611101" then paid = id end
end
Framework4Vexa.Instance.sdkInterface:buyCoinDirect("QV28C000611101", "60点券", "1", "6", "", paid, 0, Me.userId)
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return text "message_box/tips" and text("message_box/tips"):find("充值未能成功", 1, true) end)
tap "message_box/btnOk"
store.settle()
assert(store.conches() == 60)
assert(standin.requests("open/v4/pay/confirm") == 2)
