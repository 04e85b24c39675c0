-- The happy event from the activity centre: the first look starts its week, fish caught at a table earn bonus points,
-- a random reward is drawn with them, scratch-off cards are bought with gold until the day's are gone, goods of the
-- exchange list are bought until their stock is, stakes go into the shared pool up to the round's limit, and what the
-- server refuses says why. The wallet and the bag end as the server has them.
local activity = require "lib.activity"
local asks = require "lib.asks"
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local sizes = require "lib.sizes"
local store = require "lib.store"
local wallet = HandlerPlayerProperty.inst
local LURE = 3106

local function event() return standin.player().notes.happy_event or {} end
local function tips(wanted)
    wait_until(function() return text "message_tips" == wanted end)
    wait_gone("message_tips", 5)
end

standin.catches "always"
login()
activity.open "happy_event"
wait_until(function() return find "goods3/btnBuy" ~= nil end)
sleep(0.5)
shot "first_look"
assert(event().start ~= nil, "the first look starts the week")
assert(text "bonus" == "0" and text "drawCost" == "每次100积分" and text "scratchCost" == "1万金币一张 · 今日剩3张")
assert(text("left"):match("^活动剩余 %d+天%d%d:%d%d:%d%d$"), "the time left is written in days, as on the other pages")
-- The centre's top shows the wallet's diamonds, and follows them.
assert(text "diamonds/count" == Utils.FormatNumber(wallet.diamond))
standin.set { diamonds = 1234 }
wait_until(function() return text "diamonds/count" == "1,234" end)
tap "btnDraw"
tips "积分不足，继续捕鱼赚取积分吧"

-- Fish caught at a table earn bonus points and happy score.
tap "activity_centre/btnClose"
wait_gone "activity_centre"
tap "btnQuickStart"
wait_scene "game"
wait_gone "loading"
for _ = 1, 10 do
    if (event().bonus or 0) >= 3 then break end
    sitting.hunt(1)
end
sitting.settle()
hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
local caught = event().bonus
assert(caught >= 3 and event().catch == caught, "each fish caught adds a point")
activity.open "happy_event"
wait_until(function() return text "bonus" == tostring(caught) end)
assert(text "score" == ("欢乐值 %d（捕鱼 %d · 其他 0）"):format(caught, caught))

standin.set { notes = { happy_event = { start = event().start, bonus = 2000, catch = 2000 } } }
tap "activity_centre/btnClose"
wait_gone "activity_centre"
activity.open "happy_event"
wait_until(function() return text "bonus" == "2,000" or text "bonus" == "2000" end)
wait_until(function() return text "score" == "欢乐值 2000（捕鱼 2000 · 其他 0）" end)
sleep(0.5)
shot "with_bonus"

tap "btnDraw"
store.collect()
wait_until(function() return event().bonus == 1900 end)
wait_until(function() return text "bonus" == "1,900" or text "bonus" == "1900" end)

-- A card asks first, naming its price; turned down, it spends nothing.
local gold = standin.gold()
asks.turn_down("btnScratch", "确定花费10,000金币买一张刮刮卡吗？", "game/happy_scratch_off")

-- The card bought comes covered, with the points that the stand-in drew under its foil. The first is scratched by
-- dragging, row by row, until the rest falls away; the second at a tap; the third is put away unscratched, and a toast
-- says what it brought all the same.
local TOP_ROW, ROW = 28 + 1.5 * 47, 47
for left = 2, 0, -1 do
    local bonus = event().bonus
    asks.agree "btnScratch"
    wait "scratch_card"
    wait_until(function() return text "scratchCost" == ("1万金币一张 · 今日剩%d张"):format(left) end)
    local drawn = event().bonus - bonus
    assert(drawn > 0, "a card scratches off bonus points")
    assert(text "card/prize" == drawn .. "积分", "the card hides what the stand-in paid")
    assert(find "cover/tile1" and find "cover/tile32" and not find "scratch_card/btnOk", "the card comes covered")
    sleep(0.6)
    if left == 2 then
        drag(-200, TOP_ROW, 200, TOP_ROW, 0.5)
        assert(not find "cover/tile1" and not find "cover/tile8" and find "cover/tile9", "a drag scratches what it crosses")
        assert(not find "scratch_card/btnOk", "a row scratched leaves the rest covered")
        shot "scratching"
        drag(-200, TOP_ROW - ROW, 200, TOP_ROW - ROW, 0.5)
        drag(-200, TOP_ROW - 2 * ROW, 200, TOP_ROW - 2 * ROW, 0.5)
        wait "scratch_card/btnOk"
        assert(not find "cover/tile32", "the rest falls away")
    elseif left == 1 then
        tap "card"
    else
        tap "scratch_card/btnClose"
    end
    local told = ("刮出了%d积分！"):format(drawn)
    if left > 0 then
        wait "scratch_card/btnOk"
        assert(text "scratch_card/hint" == told, "the card says what it brought")
        if left == 2 then shot "scratched_card" end
        tap "scratch_card/btnOk"
    else
        tips(told)
    end
    wait_gone "scratch_card"
end
sleep(0.3)
shot "scratched"
assert(standin.gold() == gold - 30000)
tap "btnScratch"
tips "今天的刮刮卡已经刮完了，明天再来吧"
assert(not find "message_box" and standin.requests "game/happy_scratch_off" == 3, "a fourth card is offered")
assert(standin.gold() == gold - 30000, "a fourth card is refused and costs nothing")

local lures = standin.item(LURE)
for stock = 1, 0, -1 do
    tap "goods3/btnBuy"
    store.collect()
    wait_until(function() return text "goods3/stock" == ("剩余%d件"):format(stock) end)
end
assert(standin.item(LURE) == lures + 2)
assert(not find("goods3/btnBuy"):GetComponent("Button").interactable, "sold out")
sleep(0.3)
shot "exchanged"
NetSender.SendFishMsg("game", "happy_exchange", { "index", 2 })
tips "这件好礼已经兑换完了"
assert(standin.item(LURE) == lures + 2, "goods sold out are not paid")
-- The shared pool: five stakes a round.
local state = event()
state.bonus = 600
standin.set { notes = { happy_event = state } }
tap "activity_centre/btnClose"
wait_gone "activity_centre"
activity.open "happy_event"
tap "tabPool"
wait_until(function() return text "pool/round" == "第1期奖池" and text "noRounds" == "还没有开奖的一期" end)
for staked = 100, 500, 100 do
    tap "btnStake"
    wait_until(function() return text "mine" == ("我已投入%d积分"):format(staked) end)
end
assert(text "filled/Text" == "500/1000" and text "prize" == "每期大奖：100钻石" and text "bonus" == "100" and event().bonus == 100)
sleep(0.3)
shot "pool"
wait_gone("message_tips", 5)
tap "btnStake"
tips "这一期你已经投满了，等下一期吧"
assert(event().bonus == 100, "a sixth stake is refused and costs nothing")
sizes.shots "sizes"
wait_until(function()
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
        and Bag.GetItemCount(LURE) == standin.item(LURE) and Bag.GetItemCount(3101) == standin.item(3101)
end)
