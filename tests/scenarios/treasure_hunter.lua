-- The treasure hunt from the activity centre: the day's login reward, copper maps bought with diamonds and dug ten
-- times and once, goods of the black market bought for gold and the offer refreshed, and the ranking with the player in
-- it. Every dig pays what the stand-in drew, and the wallet and the bag end as the stand-in has them.
local store = require "lib.store"
local sizes = require "lib.sizes"
local activity = require "lib.activity"
local layout = require "lib.layout"
local wallet = HandlerPlayerProperty.inst
local TORPEDO, LASER = 3725, 3106
local COPPER, SILVER, GOLD = "maps/copper/", "maps/silver/", "maps/gold/"

local function lit(path) return find(path):GetComponent("Button").interactable end

local function settled()
    for _, id in ipairs { TORPEDO, LASER } do
        if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
end

-- What the stand-in's last dig paid, by item, and how many of its finds were of higher value.
local dug
NetCenter.ListenHot("game_treasure_hunter_dig", function(message)
    dug = (message.result or message).dig_rewards
end)
local function paid_as_dug(before, what)
    local sum = {}
    for _, reward in ipairs(dug) do
        local id = Config.GetItemId(reward.name)
        sum[id] = (sum[id] or 0) + reward.count
    end
    assert(standin.gold() - before.gold == (sum[101] or 0), what .. ": the gold paid is the finds' gold")
    assert(standin.diamonds() - before.diamonds == (sum[102] or 0), what .. ": likewise the diamonds")
    assert(standin.item(TORPEDO) - before.torpedoes == (sum[TORPEDO] or 0), what .. ": likewise the torpedoes")
end
local function held() return { gold = standin.gold(), diamonds = standin.diamonds(), torpedoes = standin.item(TORPEDO) } end

standin.set { diamonds = 300, gold = 200000 }
login()
activity.open "treasure_hunter"
wait_until(function() return text(COPPER .. "held") == "持有：0张" end)
wait_until(function() return text "led/window/text":find("恭喜", 1, true) ~= nil end)
sleep(0.5)
shot "page"
sizes.shots "page"
assert(not find(COPPER .. "btnDig1"):GetComponent("Button").interactable, "no map, no dig")
-- A purchase is lit only while the diamonds pay for it: 300 buy ten silver maps or one gold one, not ten gold ones.
assert(lit(GOLD .. "btnBuy1") and lit(SILVER .. "btnBuy10") and not lit(GOLD .. "btnBuy10"), "the diamonds decide")

-- The day's login reward: two copper maps and gold, once.
local gold = standin.gold()
tap "login/btnLogin"
-- The maps are told at the page's foot, clear of the maps and the date, and of the title of the popup with the gold.
wait_until(function() return text "message_tips" == "获得2张铜藏宝图" end)
for _, covered in ipairs { "date", "maps" } do
    assert(not layout.covers("message_tips/bg", covered), "the message covers " .. covered)
end
store.collect()
wait_until(function() return text(COPPER .. "held") == "持有：2张" end)
assert(standin.gold() == gold + 5000, "the login reward's gold")
wait "login/collected"
assert(not find "login/btnLogin", "a login reward is collected once a day")

-- Ten copper maps for a hundred diamonds, asked first.
local diamonds = standin.diamonds()
tap(COPPER .. "btnBuy10")
wait "message_box/btnOk"
shot "buy_ask"
tap "message_box/btnOk"
wait_until(function() return text(COPPER .. "held") == "持有：12张" end)
assert(standin.diamonds() == diamonds - 100, "ten copper maps cost a hundred diamonds")
wait_until(function() return not lit(SILVER .. "btnBuy10") end)
assert(lit(SILVER .. "btnBuy1") and lit(GOLD .. "btnBuy1"), "what the diamonds left still pays")

-- Ten digs, then one: each pays what the stand-in drew, and the page shows the finds.
local before = held()
dug = nil
tap(COPPER .. "btnDig10")
wait_until(function() return dug ~= nil end)
wait "finds/row/find10"
sleep(0.3)
shot "dug_ten"
store.collect()
wait_until(function() return text(COPPER .. "held") == "持有：2张" end)
paid_as_dug(before, "ten digs")
for i, reward in ipairs(dug) do
    assert((find(("finds/row/find%d/higher"):format(i)) ~= nil) == (reward.is_higher_value ~= 0),
        "a find of higher value is marked, and only such a find")
end
sleep(0.5)
shot "finds"
assert(text "score" == "我的寻宝积分：100", "each copper dig scores ten")
before, dug = held(), nil
tap(COPPER .. "btnDig1")
wait_until(function() return dug ~= nil end)
store.collect()
wait_until(function() return text(COPPER .. "held") == "持有：1张" end)
paid_as_dug(before, "one dig")
assert(not find "finds/row/find2", "one dig shows one find")

-- The black market: the first goods for gold, once; then a new offer for diamonds.
tap "btnMarket"
wait "treasure_hunter_market/goods/goods1/btnBuy"
sleep(0.5)
shot "market"
gold = standin.gold()
local cost = tonumber((text "goods1/cost/text":gsub(",", "")))
tap "goods1/btnBuy"
tap "message_box/btnOk"
wait "goods1/sold"
if find "reward_5/btnClose" or find "reward/btnClose" then store.collect() end
assert(standin.gold() == gold - cost, "the goods cost their price in gold")
assert(not find "goods1/btnBuy", "goods are sold once an offer")
diamonds = standin.diamonds()
tap "btnRefresh"
tap "message_box/btnOk"
wait_until(function() return standin.diamonds() == diamonds - 20 end)
wait_gone "goods1/sold"
shot "market_refreshed"
tap "treasure_hunter_market/btnClose"
wait_gone "treasure_hunter_market"

-- The ranking: the house's diggers and the player among them.
tap "btnRank"
wait "treasure_hunter_rank/ranks/viewport/content/rank5"
sleep(0.5)
shot "ranking"
assert(text "treasure_hunter_rank/mine/text" == "我的排名：6　积分：110", "the player's own place and points")
tap "treasure_hunter_rank/btnClose"
wait_gone "treasure_hunter_rank"

wait_until(settled, 20)
assert(Bag.GetItemCount(LASER) == standin.item(LASER))
