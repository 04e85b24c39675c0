-- The Christmas eggs from the activity centre: the day's login gift, snowflakes bought with conches, an egg drawn,
-- levelled up and opened, refusals told, a task's claim and the ranking; the wallet and the bag end as the server has
-- them.
local activity = require "lib.activity"
local store = require "lib.store"
local sizes = require "lib.sizes"
local layout = require "lib.layout"
local LOCK_CARD = 3101

local function bag_settled()
    for _, id in ipairs { LOCK_CARD, 3102, 3106 } do
        if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return true
end

-- The first task is full already: it waits to be claimed.
standin.set { conches = 130, notes = { christmas_eggs = { catches = { 30, 0, 0 } } } }
login()
activity.open "christmas_egg"
wait_until(function() return text "date" ~= "" end)
sleep(0.8)
shot "page"
assert(text "nest1/empty" == "空巢" and not find "nest1/btnOpen", "a new player's nests are empty")

-- The day's login gift, once.
local cards = standin.item(LOCK_CARD)
tap "btnGift"
store.collect()
wait "giftTaken"
assert(standin.item(LOCK_CARD) > cards, "the gift is paid")
wait_until(bag_settled)
assert(not find "btnGift", "the gift is offered once a day")

-- Too few snowflakes: the draw is told so and nothing is asked.
tap "btnDraw"
wait_until(function() return text "message_tips" == "雪花不足" end)
assert(standin.requests "game/egg_act_lottery" == 0)
wait_gone("message_tips", 5)

-- Two packs of snowflakes for 120 conches, each asked first with its price and told after; a third is more than the
-- conches left. A pack refused at the question costs nothing.
local function buy()
    tap "btnBuy"
    wait "message_box/btnOk"
    assert(text("message_box/tips"):find("60点券购买10雪花", 1, true), "the question names the price")
    tap "message_box/btnOk"
    wait_gone "message_box"
end
tap "btnBuy"
tap "message_box/btnCancel"
wait_gone "message_box"
sleep(0.5)
assert(standin.requests "game/egg_act_buy_yubi" == 0 and store.conches() == 130, "a pack given up at the question")
buy()
wait_until(function() return text "flakes" == "10" end)
wait_until(function() return text "message_tips" == "花费60点券，获得10雪花" end)
sleep(0.3)
shot "bought"
-- The page's messages stand clear of the date and the eggs.
for _, covered in ipairs { "date", "nest1", "nest2", "nest3" } do
    assert(not layout.covers("message_tips/bg", covered), "the message covers " .. covered)
end
wait_gone("message_tips", 5)
buy()
wait_until(function() return text "flakes" == "20" end)
assert(store.conches() == 10, "the packs cost their conches")
assert(text "buyHint":find("剩3次", 1, true), "the day's packs count down")
wait_gone("message_tips", 5)
buy()
wait_until(function() return text "message_tips" == "点券不足" end)
assert(store.conches() == 10)
store.settle()

-- An egg drawn into the first nest, raised a level and opened: the reward shows what the server paid.
tap "btnDraw"
wait "nest1/btnOpen"
wait_until(function() return text "flakes" == "10" end)
sleep(0.6)
shot "drawn"
assert(text "nest1/cost" == "升级需5雪花")
tap "nest1/btnLevelUp"
wait_until(function() return text "nest1/level" == "Lv.2" and text "flakes" == "5" end)
assert(text "nest1/cost" == "升级需10雪花")
wait_gone("message_tips", 5)
local prize = text "nest1/prize/count"
local gold, diamonds = standin.gold(), standin.diamonds()
local cards_before = standin.item(LOCK_CARD)
sleep(0.6)
shot "raised"
tap "nest1/btnOpen"
wait "reward_5"
wait_gone("message_tips", 5)
sleep(0.6)
shot "opened"
local paid = (standin.gold() - gold) + (standin.diamonds() - diamonds) + (standin.item(LOCK_CARD) - cards_before)
assert(paid > 0 and tonumber(prize) == paid, ("the nest showed %s, the server paid %d"):format(prize, paid))
store.collect()
wait "nest1/empty"
assert(not text "score":find("：0", 1, true), "the opened egg scores")

-- A level up of an empty nest is refused by the server, and nothing changes.
local flakes = standin.player().notes.christmas_eggs.flakes
NetSender.SendFishMsg("game", "egg_act_levelup", { "eggIndex", 0 })
wait_until(function() return text "message_tips" == "这个巢里没有彩蛋" end)
assert(standin.player().notes.christmas_eggs.flakes == flakes)

wait_gone("message_tips", 5)

-- The ranking places the player among the house's.
tap "btnRank"
wait "christmas_egg_rank/ranks/viewport/content/rank1"
sleep(0.6)
shot "ranking"
assert(text "christmas_egg_rank/mine/text":find("我的排名：6", 1, true), "the player ranks below the five")
tap "christmas_egg_rank/btnClose"
wait_gone "christmas_egg_rank"

-- The full task pays its snowflakes once; the others wait for a stronger cannon.
assert(text "task2/state" == "100倍解锁" and not find "task2/btnClaim", "a locked task says what opens it")
tap "task1/btnClaim"
wait_until(function() return text "task1/state" == "已完成" and text "flakes" == "25" end)
assert(not find "task1/btnClaim")
sleep(0.3)
shot "task_claimed"

-- An egg at the top level, its swell settled, stands clear of its nest's frame.
local eggs = standin.player().notes.christmas_eggs
eggs.kinds, eggs.levels = { 0, 1, 0 }, { 0, 5, 0 }
standin.set { notes = { christmas_eggs = eggs } }
NetSender.SendFishMsg("game", "egg_active_info", {})
wait_until(function() return text "nest2/level" == "Lv.5" end)
sleep(0.6)
local egg, nest = layout.box(find "nest2/egg/image"), layout.box(find "nest2")
assert(egg[4] <= nest[4] - 0.06 and egg[2] >= nest[2], "the egg at the top level stands clear of its nest's top")
shot "top_level"

store.settle()
wait_until(bag_settled)
sizes.shots "sizes"
