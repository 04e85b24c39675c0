-- A top-up at the table raises the VIP level that the seat's record, and so the other players' card of it, shows.
local hud = require "lib.hud"
local store = require "lib.store"
standin.robots(0)
standin.schedule "none"
hud.sit()
assert(hud.me().vipLv == 0)

tap "shop"
store.pass_first_charge()
tap "tabConch"
store.buy "QV28C003011103"
wait "message_box/btnOk"  -- the payment sheet
tap "message_box/btnOk"
store.collect()
wait_until(function() return hud.me().vipLv > 0 end, 5)
assert(hud.me().vipLv == Me.vipLevel, ("the seat shows VIP %d, the account %d"):format(hud.me().vipLv, Me.vipLevel))
