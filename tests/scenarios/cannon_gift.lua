-- A cannon gift box bought with the slider at both its ends and the quantity buttons against their limits, then
-- opened from the bag, with the wallet and the bag equal to the stand-in's.
local store = require "lib.store"
local kWuji, kLock, kWing, kSkinCard = 3451, 3101, 3906, 3123
local wallet = HandlerPlayerProperty.inst

set("standin.store", "new")
standin.set { conches = 5000 }
login()

-- The new shop's day page lists the offers, which the shop asks for each time it opens. The newcomer's first charge
-- stands in the shop's place until it is closed.
tap "conch/btnAdd"
wait_until(function() return (find "newer_shop/tabDay" or find "charge/btnClose") ~= nil end)
if find "charge/btnClose" then tap "charge/btnClose" end
wait "newer_shop/tabDay"
tap "newer_shop/tabDay"
wait "newer_shop/gunbox_wuji/card/btnBuy"
assert(#CannonGift.GetValidProducts() == 2)
sleep(0.8)
shot "entry"
assert(text "gunbox_wuji/card/time/Text" == "剩余7天", text "gunbox_wuji/card/time/Text")
assert(text "gunbox_wuji/card/btnBuy/Text" == "200点券")
tap "gunbox_wuji/card/btnBuy"
wait "cannon_gift_window/btnBuy"
sleep(1)
shot "window"
assert(text "wingPlate/Text" == Config.Str("string_item_3906"))
assert(text "quantity/well/count" == "1" and text "total/price" == "200")

-- The odds, from a press of the box among the contents.
tap "contents/c1"
wait "cannon_gift_window/preview/board"
sleep(0.3)
shot "odds"
assert(text("preview/board/rewards"):find("龙头炮", 1, true) and text("preview/board/odds"):find("1%", 1, true))
tap "preview/board"
wait_gone "cannon_gift_window/preview"

-- The wings take turns by themselves.
sleep(3.2)
assert(text "wingPlate/Text" == Config.Str("string_item_3904"), "the carousel moved on")

-- The slider's two ends are one box and the offer's limit, never none.
local slider = find "cannon_gift_window/slider"
drag(190, -144, 600, -144, 0.4)
assert(text "quantity/well/count" == "20" and text "total/price" == "4000", text "quantity/well/count")
drag(360, -144, -300, -144, 0.4)
assert(text "quantity/well/count" == "1", text "quantity/well/count")
tap "quantity/btnSub"
tap "quantity/btnSub10"
assert(text "quantity/well/count" == "1")
tap "quantity/btnAdd10"
tap "quantity/btnAdd10"
tap "quantity/btnAdd10"
assert(text "quantity/well/count" == "20")
tap "quantity/btnAdd"
assert(text "quantity/well/count" == "20")
tap "quantity/btnSub10"
assert(text "quantity/well/count" == "10")
tap "btnMax"
assert(text "quantity/well/count" == "20" and slider:GetComponent("UISlider").value == 1)
shot "most"

tap "cannon_gift_window/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("4000点券", 1, true), text "message_box/tips")
tap "message_box/btnOk"
wait_gone "cannon_gift_window"
wait "cannon_gift_collect"
sleep(1)
shot "bought"
wait_gone("cannon_gift_collect", 6)
store.settle()
assert(store.conches() == 1000 and standin.item(kWuji) == 20)
wait_until(function() return Bag.GetItemCount(kWuji) == 20 end)
tap "newer_shop/btnClose"
wait_gone "newer_shop"

-- From the bag: the dialog starts at every box held, and its buttons stay within one and that.
tap "btnPack"
wait "bag/item_3451"
tap "item_3451"
sleep(0.2)
tap "btnLeft"
wait "cannon_gift_open/btnOk"
sleep(0.5)
shot "open"
assert(text "cannon_gift_open/stepper/well/count" == "20")
tap "stepper/btnAdd"
assert(text "stepper/well/count" == "20")
tap "stepper/btnSub10"
tap "stepper/btnSub10"
tap "stepper/btnSub"
assert(text "stepper/well/count" == "1")
tap "stepper/btnAdd10"
assert(text "stepper/well/count" == "11")
local before = { gold = standin.gold(), diamonds = standin.diamonds(), conches = store.conches() }
tap "cannon_gift_open/btnOk"
wait_gone "cannon_gift_open"
store.collect()
store.settle()
assert(standin.item(kWuji) == 9)
wait_until(function()
  for _, id in ipairs { kWuji, kLock, kSkinCard } do
    if Bag.GetItemCount(id) ~= standin.item(id) then return false end
  end
  return true
end)
assert(standin.gold() + standin.diamonds() + store.conches() > before.gold + before.diamonds + before.conches
  or standin.item(kLock) > 0 or standin.item(kSkinCard) > 0 or standin.item(kWing) > 0, "each box held a prize")
shot "opened"
