-- The lucky cards from the bag's ticket: the six prizes face up, the shuffle face down, one card turned for a ticket
-- and the rest shown after it, twice, and a third turn refused for want of a ticket. The prize is the stand-in's draw.
standin.set { items = { [3740] = 2 } }
login()
local wallet = HandlerPlayerProperty.inst

local function settle()
    wait_until(function()
        return Bag.GetItemCount(3740) == standin.item(3740) and wallet.gold == standin.gold()
            and wallet.diamond == standin.diamonds() and Bag.GetItemCount(3101) == standin.item(3101)
            and Bag.GetItemCount(3102) == standin.item(3102)
    end, 20)
end

tap "btnPack"
wait "bag/item_3740"
tap "item_3740"
sleep(0.2)
tap "btnLeft"
wait "main/card5"
wait_gone "bag"
wait_until(function() return text "card5/count" ~= "" end)
sleep(0.5)
shot "prizes"
assert(find "card5/tag", "the big prize wears its ribbon")

local function faceUp(i) return find("card" .. i .. "/face") ~= nil end

local function round(pick, name)
    local gold, diamonds, tickets = standin.gold(), standin.diamonds(), standin.item(3740)
    tap "btnShuffle"
    sleep(0.7)
    shot(name .. "_turning")
    wait_until(function() return text "result" == "选一张牌翻开！" end)
    for i = 0, 5 do assert(not faceUp(i), "every card lies face down") end
    sleep(0.2)
    shot(name .. "_down")
    tap("card" .. pick)
    wait "reward_5"
    sleep(0.3)
    assert(standin.item(3740) == tickets - 1, "a turn costs a ticket")
    assert(standin.gold() > gold or standin.diamonds() > diamonds or standin.item(3101) > 0 or standin.item(3102) > 0,
        "the stand-in paid the card's prize")
    shot(name .. "_won")
    tap "reward_5/btnClose"
    wait_gone "reward_5"
    sleep(1.2)
    for i = 0, 5 do assert(faceUp(i), "all the cards are shown after the turn") end
    assert(not find("card" .. pick .. "/dim") and find("card" .. (pick + 1) % 6 .. "/dim"),
        "the chosen card stands out from the rest")
    shot(name .. "_shown")
    settle()
end

round(2, "first")
round(4, "second")

-- Without a ticket the cards stay face up.
tap "btnShuffle"
sleep(1.5)
assert(faceUp(0) and standin.requests "game/lucky_card_flip" == 2)

tap "main/btnClose"
wait_gone "main"
settle()
