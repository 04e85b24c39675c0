-- Conches are topped up through the payment sheet, which says that nothing is charged, and arrive once.
local store = require "lib.store"

login()
store.open()
wait "QV28C003011103"
shot "conch_shelf"
store.buy "QV28C003011103"
wait "message_box/btnOk"
sleep(0.4)
shot "sheet"
local sheet = text "message_box/tips"
assert(sheet:find("300点券", 1, true) and sheet:find("¥30", 1, true), sheet)
assert(sheet:find("不会收取任何真实费用", 1, true), sheet)

tap "message_box/btnOk"
wait "message_box/btnOk"
sleep(0.5)
assert(text("message_box/tips"):find("300点券", 1, true), "the delivery box names what came")
shot "delivered"
tap "message_box/btnOk"
store.settle()
assert(store.conches() == 300)
assert(standin.requests("open/v4/pay/confirm") == 1)

-- The open shop's VIP bar follows the charge's experience.
wait_until(function() return Me.vipLevel > 0 end, 5)
wait_until(function() return text "vipBar/Text" == (Me.vipExp // 10) .. "/" .. (Me.vipExpNext // 10) end, 3)
shot "vip_bar"
