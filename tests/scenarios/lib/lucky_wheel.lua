-- The road to the lucky wheel's offer: a gold pack that carries the wheel, bought with conches in the shop.
local store = require "lib.store"

local LuckyWheel = {}

-- Logs in with these stand-in values, buys the pack and collects its gold; gives the offer's window.
function LuckyWheel.offer(values, check_shop)
  standin.set(values)
  login()
  store.open "tabGold"
  if check_shop then check_shop() end
  store.buy "QV28G003002"
  wait "message_box/btnOk"
  tap "message_box/btnOk"
  local window = wait("lucky_wheel_start", 10)
  store.collect()  -- the gold of the pack
  sleep(0.8)
  return window
end

return LuckyWheel
