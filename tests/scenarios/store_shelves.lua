-- Every shelf of the shop, from the lobby and from a table: each lists the stand-in's products with their pictures
-- and prices, and each buys.
local store = require "lib.store"
local layout = require "lib.layout"

-- How many products the stand-in puts on each shelf, and how the shelf shows their prices.
local shelves = {
    { tab = "tabGold", count = 5, unit = "点券" },
    { tab = "tabDiamond", count = 5, unit = "点券" },
    { tab = "tabConch", count = 7, unit = "￥" },
}

local function check(shelf)
    tap(shelf.tab)
    sleep(0.4)
    local rows = find "shop/list/viewport/content".children
    assert(#rows == shelf.count, ("%s lists %d of %d"):format(shelf.tab, #rows, shelf.count))
    for _, row in ipairs(rows) do
        assert(row:Find("art/icon"):GetComponent("Image").sprite, row.name .. " has no picture")
        assert(text(row.name .. "/btnBuy"):find(shelf.unit, 1, true), row.name .. " has no price")
    end
end

standin.set { conches = 3000, gold = 1000 }
login()
tap "gold/btnAdd"
store.pass_first_charge()
for _, shelf in ipairs(shelves) do
    check(shelf)
    shot(shelf.tab)
end
assert(not layout.covers("shop/luckyWheelIcon", "shop/ribbon"), "the lucky wheel lies under the title ribbon")
tap "tabGift"
wait "QV28GIFTSTORE12210"
sleep(0.5)
shot "tabGift"
assert(#find("shop_gift/list/viewport/content").children == 5)

-- The crystals, at the end of the gift shelf; the shelf's refill a second after it opened keeps the place.
drag(350, 30, -150, 30, 0.3)
sleep(1.5)
shot "tabGift_scrolled"
store.buy "QV28GIFTSTORE12210"
tap "message_box/btnOk"
store.collect()
store.settle()
assert(standin.item(3111) == 20 and store.conches() == 3000 - 680)
tap "shop/btnClose"
wait_gone "shop/tabGold"

-- The forge's road leads straight to the crystals.
Shop.ShowWindowWithScrollGift("gift", false, true)
wait "shop/tabGold"
sleep(1.5)
shot "forge_road"
tap "QV28GIFTSTORE12210/btnBuy"
tap "message_box/btnCancel"
tap "shop/btnClose"
wait_gone "shop/tabGold"

-- From a table: the dock's button opens the gift shelf, and diamonds are bought there.
enter_room(28001)
wait_gone "loading"
tap "dock_game/shop"
store.pass_first_charge()
sleep(0.5)
shot "battle_gift"
tap "tabDiamond"
store.buy "QV28D000601"
tap "message_box/btnOk"
store.collect()
store.settle()
assert(standin.diamonds() == 500 + 60 and store.conches() == 3000 - 680 - 60)
shot "battle_bought"
