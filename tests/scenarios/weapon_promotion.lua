-- The cannon gift beside the forge: it offers itself when the forge opens, its button counts down, and it is bought
-- with conches; the wallet and the bag end as the stand-in's.
local store = require "lib.store"
local kLaser = 3106

standin.set { weapon = 2136, conches = 200 }
login()
tap "btnGun"
wait "gun/tabForge"
tap "gun/tabForge"
wait "weapon_promotion/btnBuy"
sleep(0.8)
shot "offer"
assert(text("weapon_promotion/pricePlate/Text") == "128", "the price is the server's")
assert(text("weapon_promotion/time"):find("后礼包消失", 1, true), "the offer's time left is shown")
tap "weapon_promotion/btnClose"
wait_gone "weapon_promotion"
wait "forge/btnPromotion"
sleep(1.2)
shot "button"
local shown = text "forge/btnPromotion/countdown"
sleep(2)
assert(text "forge/btnPromotion/countdown" ~= shown, "the button's countdown runs")

tap "forge/btnPromotion"
wait "weapon_promotion/btnBuy"
local gold, lasers = standin.gold(), standin.item(kLaser)
tap "weapon_promotion/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("128", 1, true), "the confirmation names the price")
tap "message_box/btnOk"
wait_until(function() return find "message_box/btnOk" and text("message_box/tips") == "礼包购买成功" end)
sleep(0.5)
shot "bought"
tap "message_box/btnOk"
wait_gone "weapon_promotion"
store.collect()
wait_gone "forge/btnPromotion"
store.settle()
assert(store.conches() == 200 - 128 and standin.gold() == gold + 100000 and standin.item(kLaser) == lasers + 1)
wait_until(function() return Bag.GetItemCount(kLaser) == standin.item(kLaser) end)

-- Bought for the day: the forge no longer offers it, until the next day.
local function reopen_forge()
    tap "gun/btnClose"
    wait_gone "gun"
    tap "btnGun"
    wait "gun/tabForge"
    tap "gun/tabForge"
    wait "forge/btnForge"
    sleep(1)
end
reopen_forge()
assert(not find "weapon_promotion" and not find "forge/btnPromotion", "a bought gift is offered again that day")
skip_time(86400)
reopen_forge()
wait "weapon_promotion/btnBuy"
