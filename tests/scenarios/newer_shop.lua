-- A new account of the new shop through its newcomer chain: the first charge, then the three tiers of the newcomer's
-- packs, each with its wing, and at last the new shop's day page. The wallet and the bag end as the stand-in's.
local store = require "lib.store"
local kWings = { 3901, 3902, 3903 }

set("standin.store", "new")
standin.set { conches = 700 }
login()
wait "btnCharge"
sleep(1)
tap "btnCharge"
wait "charge/pack/btnBuy"
sleep(0.6)
shot "first_charge"
tap "charge/pack/btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
store.collect()
wait_gone "charge"
store.settle()
assert(standin.item(3550) == 1, "the first charge gives its cannon")

-- The button stays for the tiers.
sleep(0.5)
assert(find "btnCharge", "the charge button went with tiers left to buy")
tap "btnCharge"
wait "newer_gift/node_wing1/btnBuy"
sleep(0.8)
shot "tier1"
assert(text("newer_gift/left_time/Text"):find("剩余时间", 1, true), "the offer's time left is shown")

-- A press on another tier only selects it; the tier's own button then buys it.
tap "newer_gift/tier3"
wait "newer_gift/node_wing3/btnBuy"
assert(find "newer_gift/select3" and not find "newer_gift/select1")
sleep(0.5)
shot "tier3_selected"
tap "newer_gift/tier1"
wait "newer_gift/node_wing1/btnBuy"

for tier = 1, 3 do
    tap("newer_gift/node_wing" .. tier .. "/btnBuy")
    wait "message_box/btnOk"
    assert(text("message_box/tips"):find(({ "60", "180", "300" })[tier], 1, true), "the confirmation names the price")
    tap "message_box/btnOk"
    store.collect()
    wait_until(function() return standin.item(kWings[tier]) > 0 end)
    if tier < 3 then
        wait("newer_gift/sold_out" .. tier)
        wait("newer_gift/node_wing" .. (tier + 1) .. "/btnBuy")
        sleep(0.5)
        shot("after_tier" .. tier)
    end
end
wait_gone "newer_gift"
wait_gone "btnCharge"
store.settle()
assert(store.conches() == 700 - 10 - 60 - 180 - 300)
-- The player has the three wings, as the stand-in does.
wait_until(function()
    for _, wing in ipairs(kWings) do
        if not Wing.InEffect(wing) or standin.item(wing) <= 0 then return false end
    end
    return true
end)

-- The shop: the day's page, then the other tabs.
tap "conch/btnAdd"
wait "newer_shop/tabGold"
sleep(0.5)
tap "newer_shop/tabDay"
wait "newer_shop/QV28GIFTSTORE12001"
sleep(0.8)
shot "day"
local gold = standin.gold()
tap "newer_shop/QV28GIFTSTORE12001/btnBuy"
store.collect()
store.settle()
assert(standin.gold() == gold + 5000, "the free package pays its gold")
for _, tab in ipairs { "tabWeek", "tabMonth", "tabGold", "tabDiamond", "tabConch" } do
    tap("newer_shop/" .. tab)
    sleep(0.8)
    shot(tab)
end
tap "newer_shop/tabGold"
wait "newer_shop/QV28G000601/btnBuy"
tap "newer_shop/QV28G000601/btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
store.collect()
store.settle()
tap "newer_shop/btnClose"
wait_gone "newer_shop"
