-- The money tree from the activity centre: the day's free can, a gold and a crystal donation, each rewarded by the
-- stand-in; the week's score opening an exchange, taken once; a refused donation; and the weeks before.
local activity = require "lib.activity"
local asks = require "lib.asks"
local sizes = require "lib.sizes"
local wallet = HandlerPlayerProperty.inst
local CRYSTAL, LOCK, FREEZE = 3112, 3101, 3102

local function settled()
    for _, id in ipairs { CRYSTAL, LOCK, FREEZE } do
        if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
end

-- Presses a donation or an exchange and waits for what the stand-in paid.
local function rewarded(button, name)
    local served = standin.served()
    tap(button)
    wait("reward_5", 10)
    sleep(0.6)
    if name then shot(name) end
    tap "reward_5/btnClose"
    wait_gone "reward_5"
    return served
end

standin.set { items = { [CRYSTAL] = 1 } }
login()
activity.open "money_tree"
wait_until(function() return text "week" ~= "" and text "rank1/who" ~= "" and text "left" ~= "" end)
sleep(0.5)
shot "page"
sizes.shots "page"

local gold = standin.gold()
rewarded("btnFree", "free")
assert(standin.gold() == gold + 10000, "the free can pays its gold")
wait_until(function() return not find("btnFree"):GetComponent("Button").interactable end)

-- A gold donation asks first, naming its price; turned down, it spends nothing.
gold = standin.gold()
asks.turn_down("btnCoins", "确定花费50,000金币捐献摇钱树吗？", "game/mt_donate_money")
asks.agree "btnCoins"
-- What it cost follows the popup of what it brought, clear of it.
wait("reward_5", 10)
sleep(0.5)
assert(not find "message_tips", "the cost covers the reward")
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function() return text "message_tips" == "捐献成功，花费50,000金币" end)
assert(standin.gold() == gold - 50000, "a gold donation costs its gold and pays items")
rewarded "btnMaterial"
assert(standin.item(CRYSTAL) == 0, "a crystal donation takes the crystal")
wait_until(function() return text "week":find("90") ~= nil end)
sleep(0.3)
shot "donated"

-- Without a crystal the stand-in refuses and nothing changes.
local before = standin.requests "game/mt_donate_material"
tap "btnMaterial"
wait_until(function() return standin.requests "game/mt_donate_material" == before + 1 end)
sleep(0.5)
shot "refused"
assert(standin.item(CRYSTAL) == 0)

-- 140 points open the first exchange.
tap "tabExchange"
wait "offer1"
assert(find "offer1/btnTake" == nil, "90 points do not reach the first exchange")
tap "btnCoins"
rewarded "message_box/btnOk"
wait "offer1/btnTake"
sleep(0.3)
shot "exchange"
gold = standin.gold()
rewarded("offer1/btnTake", "taken")
assert(standin.gold() == gold + 50000, "the exchange pays its gold")
wait_until(function() return find "offer1/btnTake" == nil and text "offer1/state" == "已兑换" end)

tap "tabPast"
wait_until(function() return text "weekOf" ~= "" and text "past1/who" ~= "" end)
sleep(0.3)
shot "past"
tap "btnOlder"
sleep(0.3)
shot "older"
wait_until(settled, 5)
