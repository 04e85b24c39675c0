-- VIP by touch: at level 3 the header shows the way to level 4, the row offers all nine levels, level 3's page lists
-- its privileges and the next page level 4's. A payment for money then raises the experience.
local sizes = require "lib.sizes"
local store = require "lib.store"

standin.set { vip = 3 }
login()
-- The super VIP's gift of the day, offered first, is left for later.
wait "message_box/btnCancel"
tap "message_box/btnCancel"
wait_gone "message_box"
wait "vip_btn"
-- The offers' buttons keep clear of the room cards on every screen.
sizes.shots "lobby"
sleep(0.5)
shot "lobby_1136x640"
tap "vip_btn"
wait "vip/vip_cell9"
sleep(0.6)
shot "levels"
assert(text "header2/current" == "VIP3" and text "header2/next" == "VIP4")
assert(text "header2/bar/Text" == "300/600", text "header2/bar/Text")
assert(text "header2/tip/missing" == "300")

local function lines()
    local shown = 0
    for n = 1, 5 do
        if find("vipDetail/lines/line" .. n) then shown = shown + 1 end
    end
    return shown
end

tap "vip_cell3/btnCell"
wait "vipDetail/btnRight"
sleep(0.3)
shot "level3"
assert(text "vipDetail/ribbon/name" == "VIP3特权")
assert(lines() == 3 and text "vipDetail/lines/line3" == "可以购买狂暴")
assert(find "vipDetail/btnLeft")
tap "vipDetail/btnRight"
sleep(0.3)
shot "level4"
assert(text "vipDetail/ribbon/name" == "VIP4特权" and lines() == 4)
for _ = 5, 9 do tap "vipDetail/btnRight" end
assert(not find "vipDetail/btnRight", "the last level has no next page")
tap "vipDetail/btnBack"
wait "vip/vip_cell1"

-- The shop button leads to the conches, the first charge before them while it is unbought.
tap "header/btnShop"
store.pass_first_charge()
wait "QV28C003011103/btnBuy"
store.buy "QV28C003011103"
wait "message_box/btnOk"
tap "message_box/btnOk"
store.collect()
store.settle()
tap "shop/btnClose"
wait_gone "shop/tabGold"
tap "vip_btn"
wait "vip/vip_cell9"
wait_until(function() return text "header2/bar/Text" == "330/600" end)
shot "raised"
