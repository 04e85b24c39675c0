-- The medal shop from the lobby's menu: its shelf of the stand-in's medal products, an exchange that the server
-- counts, and one that it refuses for want of medals.
local store = require "lib.store"
local kMedals, kLock = 103, 3101

standin.set { items = { [kMedals] = 70 } }
login()
tap "btnMenu"
sleep(0.5)
for slot, entry in ipairs(LobbyMenu.menuLists) do
    if entry == "btn_huanqu" then tap("entry" .. (slot - 1)) end
end
wait "huanqu_shop/QV28HQ000101"
sleep(0.6)
shot "shelf"
assert(text "huanqu_shop/wallet/Text" == "70")
assert(text "QV28HQ000104/btnBuy/price" == "50")

local locks = standin.item(kLock)
tap "QV28HQ000101/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("30勋章", 1, true))
tap "message_box/btnOk"
wait_until(function() return standin.item(kMedals) == 40 end)
wait "message_box/btnOk"
assert(text("message_box/tips"):find("兑换成功，获得", 1, true))
shot "exchanged"
tap "message_box/btnOk"
assert(standin.item(kLock) == locks + 3)
wait_until(function() return text "huanqu_shop/wallet/Text" == "40" end)

-- Fifty medals are more than are left: the server says no, and nothing changes.
tap "QV28HQ000104/btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return find "message_box/btnOk" ~= nil end)
assert(text("message_box/tips"):find("勋章不足", 1, true), text "message_box/tips")
tap "message_box/btnOk"
assert(standin.item(kMedals) == 40)
assert(text "huanqu_shop/wallet/Text" == "40")
tap "huanqu_shop/btnClose"
store.settle()
