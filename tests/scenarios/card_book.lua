-- The card book from the lobby's button: the day's free flash draw brings the one card that the running season's
-- first group lacks, the full group's prize is claimed by touch and a second claim is refused, a card bag is paid in
-- diamonds, the general card that the prize brought becomes a chosen card, and a past season is only shown. The wallet
-- ends as the server has it.
local dock_column = require "lib.dock_column"
local store = require "lib.store"
local sizes = require "lib.sizes"

local BOOK = "card_book/"
local function card(group, place, part)
    return ("%sgroup%d/cards/card%d%s"):format(BOOK, group, place, part and "/" .. part or "")
end

-- Every card of the running season but the first group's rare one.
local cards = {}
for group = 1, 3 do
    for place = 1, 4 do
        if group * 10 + place ~= 14 then cards[tostring(2000 + group * 10 + place)] = 1 end
    end
end
login()
standin.set { diamonds = 100, conches = 300, notes = { card_book = { cards = cards } } }
dock_column.reveal "btnCardBook"
sleep(0.3)
shot "lobby"
tap "btnCardBook"
wait(card(1, 4, "lack"))
wait(BOOK .. "group2/btnClaim")
sleep(0.6)
shot "book"
assert(text(BOOK .. "group1/progress") == "已集3/4", "the first group lacks one")
assert(text(BOOK .. "actions/btnFlash/Text") == "免费闪卡")
assert(text(BOOK .. "diamonds/count") == "100", "the book shows the diamonds that card bags cost")
assert(find(BOOK .. "seasons/season2/current") and not find(BOOK .. "seasons/season1/current"))

-- The free flash draw brings the card that is lacking.
tap(BOOK .. "actions/btnFlash")
wait(BOOK .. "group1/btnClaim")
assert(not find(card(1, 4, "lack")) and find(card(1, 4, "new")), "the new card shows, marked new")
assert(text "message_tips" == "获得卡片：珊瑚王")
assert(standin.diamonds() == 100, "the first flash draw of the day is free")
wait_until(function() return text(BOOK .. "actions/btnFlash/Text") == "闪卡 10钻石" end)
sleep(0.3)
shot "flash"

-- The first group's prize.
local gold = standin.gold()
tap(BOOK .. "group1/btnClaim")
store.collect()
store.settle()
assert(standin.gold() == gold + 50000, "the group pays its gold")
wait(BOOK .. "group1/claimed")
assert(not find(BOOK .. "group1/btnClaim"))
wait_gone("message_tips", 5)
NetSender.SendFishMsg("card_book", "check_card_group_collected", { "season_ver", 2, "group", 1 })
wait_until(function() return text "message_tips" == "奖励不能重复领取" end)
assert(standin.gold() == gold + 50000, "a group pays once")

-- A card bag, paid in diamonds.
wait_gone("message_tips", 5)
tap(BOOK .. "actions/btnBag")
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return text("message_tips"):find("获得卡片", 1, true) ~= nil end)
store.settle()
assert(standin.diamonds() == 80, "a bag costs twenty diamonds")

-- The general card becomes the card picked.
wait_gone("message_tips", 5)
wait_until(function() return text(BOOK .. "actions/general") == "万能卡：1" end)
local before = standin.player().notes.card_book.cards["2031"]
tap(BOOK .. "actions/btnGeneral")
assert(text(BOOK .. "tip") == "点选一张本季的卡片，万能卡将变成它")
sleep(0.3)
shot "picking"
tap(card(3, 1))
wait "message_box/btnOk"
assert(text("message_box/tips"):find("罗盘", 1, true), "the box names the card")
tap "message_box/btnOk"
wait_until(function() return text(BOOK .. "actions/general") == "万能卡：0" end)
assert(standin.player().notes.card_book.cards["2031"] == before + 1)
wait_until(function() return text(card(3, 1, "count")) == "x" .. (before + 1) end)

-- The wish pool: coins bought with conches, a wish named, and the tenth draw since grants it.
local POOL = "wish_pool/"
tap(BOOK .. "btnWishPool")
wait(POOL .. "board/cell8/card")
wait_until(function() return text(POOL .. "coins") == "许愿币：0" end)
assert(text(POOL .. "wish/state") == "尚未许愿，选一张卡片许愿吧")
tap(POOL .. "btnBuy")
wait "message_box/btnOk"
assert(text("message_box/tips"):find("100点券", 1, true), "ten coins at ten conches each")
tap "message_box/btnOk"
wait_until(function() return text(POOL .. "coins") == "许愿币：10" end)
assert(standin.item(104) == 200)
tap(POOL .. "wish/btnPrev") -- from the first card back to the last, the wreck's chest
assert(text(POOL .. "wish/chosen") == "宝箱")
tap(POOL .. "wish/btnWish")
wait_until(function() return text(POOL .. "wish/state") == "心愿“宝箱”（已拥有）：0/10次后必得" end)
local chests = standin.player().notes.card_book.cards["2034"]
wait_gone("message_tips", 5)
tap(POOL .. "draws/btnDraw10")
store.collect()
store.settle()
assert(standin.player().notes.card_book.cards["2034"] == chests + 1, "the wish comes at the tenth draw")
wait_until(function() return text(POOL .. "coins") == "许愿币：0" end)
assert(find(POOL .. "board/cell1/lit"), "the wished card's cell is lit")
assert(text(POOL .. "energy") == "能量：10/30")
wait(POOL .. "week/reward1/btnClaim")
assert(text(POOL .. "week/reward2/state") == "未达成")
sleep(0.3)
shot "wish_pool"
gold = standin.gold()
tap(POOL .. "week/reward1/btnClaim")
store.collect()
store.settle()
assert(standin.gold() == gold + 50000, "the week's first reward")
wait_until(function() return text(POOL .. "week/reward1/state") == "已领取" end)
tap(POOL .. "draws/btnDraw1")
wait_until(function() return text "message_tips" == "许愿币或能量不足" end)

-- Twenty draws more: thirty energy compose a laser, and the week's second reward opens.
for _ = 1, 2 do
    wait_gone("message_tips", 5)
    tap(POOL .. "btnBuy")
    wait "message_box/btnOk"
    tap "message_box/btnOk"
    wait_gone "message_box"
    wait_until(function() return text(POOL .. "coins") == "许愿币：10" end)
    tap(POOL .. "draws/btnDraw10")
    store.collect()
    wait_until(function() return text(POOL .. "coins") == "许愿币：0" end)
end
wait_until(function() return text(POOL .. "energy") == "能量：30/30" end)
store.settle()
local lasers = standin.item(3106)
tap(POOL .. "btnCompose")
store.collect()
wait_until(function() return standin.item(3106) == lasers + 1 end)
wait_until(function() return text(POOL .. "energy") == "能量：0/30" end)
tap(POOL .. "week/reward2/btnClaim")
store.collect()
wait_until(function() return standin.item(3106) == lasers + 2 end)
wait_until(function() return text(POOL .. "week/reward2/state") == "已领取" end)
sizes.shots "pool_sizes"
tap(POOL .. "btnClose")
wait_gone "wish_pool"

-- A past season is shown, and nothing is bought for it.
tap(BOOK .. "seasons/season1")
wait_until(function() return not find(BOOK .. "actions/btnBag") end)
wait(card(1, 1, "lack"))
assert(text(BOOK .. "tip") == "往季卡册仅供查看，卡包与闪卡只出本季卡片")
sleep(0.3)
shot "past_season"
sizes.shots "sizes"
tap(BOOK .. "btnClose")
wait_gone "card_book"
dock_column.reveal "btnCardBook"
wait "btnCardBook/dot" -- the two other groups are full and unclaimed
store.settle()
for _, item in ipairs { 3101, 3106 } do
    wait_until(function() return Bag.GetItemCount(item) == standin.item(item) end)
end
