-- The money cat from the activity centre: a number bought for gold, the drawn days and the places' gold, and a day
-- that the player's number won, paid by the stand-in the next time the page opens.
local activity = require "lib.activity"
local asks = require "lib.asks"
local sizes = require "lib.sizes"
local wallet = HandlerPlayerProperty.inst
local PRICE = 20000

local function settled() return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() end

login()
activity.open "money_cat"
wait_until(function() return text "period" ~= "" and text "day" ~= "" and text "rank1/who" ~= "" end)
sleep(0.5)
shot "page"
sizes.shots "page"

-- A number: it asks first, naming the price; agreed to, the stand-in draws it and takes its gold.
local gold = standin.gold()
asks.turn_down("btnBuy", "确定花费20,000金币购买一个号码吗？", "game/money_cat_join")
asks.agree "btnBuy"
wait_until(function() return text "ball1/number" ~= "" end)
assert(standin.gold() == gold - PRICE, "a number costs its gold")
assert(text "ball2/number" == "", "one number bought, one shown")
wait_until(function() return text "message_tips" == ("花费20,000金币，购得号码 %s，今晚0点开奖"):format(text "ball1/number") end)
-- The number is today's, for tonight's draw; the drawn day beside it names its own period.
assert(text "ticket/mineTitle" == "今日号码（1/5）")
assert(text "mine/numbers" == text "day" .. "您没有购买号码", "yesterday's draw takes today's number for its own")
sleep(0.5)
shot "bought"

tap "tabRewards"
wait_until(function() return text "place10/who" ~= "" end)
sleep(0.3)
shot "rewards"
tap "tabResults"

-- The day before yesterday, then back to yesterday.
local yesterday = text "day"
local lists = standin.requests "game/money_cat_lottery_list"
tap "btnOlder"
wait_until(function() return standin.requests "game/money_cat_lottery_list" == lists + 1 and text "day" ~= yesterday end)
sleep(0.3)
shot "older"
tap "btnNewer"
wait_until(function() return text "day" == yesterday end)

-- Had the player held yesterday's drawn number, the stand-in pays its place at the next look, once.
local drawn = tonumber(text "drawn")
local today, bought = text("period"):match("%d+"), tonumber(text "ball1/number")
standin.set { notes = { money_cat = { days = {
    [yesterday:match("%d+")] = { numbers = { drawn } },
    [today] = { numbers = { bought } },
} } } }
tap "tab_money_tree"
wait "money_tree"
gold = standin.gold()
tap "tab_money_cat"
wait "money_cat"
wait("reward_5", 10)
assert(standin.gold() > gold, "the winning number is paid")
sleep(0.6)
shot "won"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function() return text "mine/text":find("奖励") ~= nil end)
assert(text "mine/numbers":find(("%03d"):format(drawn)), "the page shows the winning number as the player's")
sleep(0.5)
shot "mine"

-- Leaving and coming back pays nothing more.
local paid = standin.gold()
tap "tab_money_tree"
wait "money_tree"
tap "tab_money_cat"
wait "money_cat"
sleep(1.5)
assert(standin.gold() == paid and find "reward_5" == nil, "a day is paid once")
wait_until(settled, 5)
