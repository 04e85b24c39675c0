-- The first charge from the lobby's charge button: its own window, the payment sheet, the cannon that it puts on at
-- once and at a table, the button gone, and the shop once the window closes.
local store = require "lib.store"
local kCannonCard, kCannon = 3550, 100

login()
wait "btnCharge"
sleep(2.5)
shot "lobby"
tap "btnCharge"
wait "main/pack/btnBuy"
sleep(1)
shot "offer"
-- Every item of the catalogue's pack has its cell between the gold and the cannon.
for k, item in ipairs { { "锁定", "×10" }, { "狂暴", "×5" } } do
    local cell = ("main/pack/well/gifts/item%d/"):format(k)
    assert(text(cell .. "caption") == item[1] and text(cell .. "count") == item[2], "the pack shows no " .. item[1])
end
assert(not find "main/pack/well/gifts/item3", "the pack shows an item that it lacks")

tap "main/pack/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("¥6", 1, true), "the sheet names the price")
tap "message_box/btnOk"
store.collect()
wait_until(function() return Weapon.gunCrgId == kCannon end)
assert(standin.player().skin == kCannon and standin.item(kCannonCard) == 1)
assert(find "main/pack/btnBuy", "the first-charge window stays open after the charge")
wait_gone "btnCharge"
-- It sells once: what stays offers nothing more.
wait_gone "reward_5"
assert(not find("main/pack/btnBuy"):GetComponent("Button").interactable and text "main/pack/btnBuy/Text" == "已购买",
    "the spent pack is still offered")
sleep(0.5)
shot "bought"

tap "main/btnClose"
wait "shop/tabGold"
sleep(0.5)
shot "shop_after"
tap "shop/btnClose"
wait_gone "shop/tabGold"
store.settle()
assert(standin.requests("open/v4/pay/confirm") == 1)

-- Sold once: the shop no longer shows the offer in its place.
Shop.ShowWindow("conch", true)
wait "shop/tabGold"
assert(not find "main", "a bought first charge is offered again")
tap "shop/btnClose"

enter_room(28001)
wait_gone "loading"
sleep(1)
shot "worn"
assert(Game.players.me.cannonId == kCannon, "the table shows another cannon")
