-- The dragon-boat event from the activity centre: dumpling boxes bought with conches and opened into dumplings, the
-- VIP box taken once, super boxes bought, one of which holds the super reward that puts the player on the winners'
-- list, and a refusal for want of conches. The wallet and the bag end as the server has them.
local activity = require "lib.activity"
local store = require "lib.store"
local layout = require "lib.layout"
local wallet = HandlerPlayerProperty.inst
local CONCHES, LOCK, FREEZE, LASER = 104, 3101, 3102, 3106

local function settled()
    for _, id in ipairs { LOCK, FREEZE, LASER } do
        if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() and wallet.conch == standin.item(CONCHES)
end

standin.set { conches = 330, vip = 3 }
set("standin.duanwu_super", "1,50")
login()
activity.open "dragon_boat"
wait_until(function() return text "boxes" == "粽子礼盒×0" end)
sleep(0.5)
shot "page"
assert(text "vipState" == "" and find "btnVip", "a VIP 3 may take the VIP box")
assert(find "winners/viewport/content/winner3" and not find "winners/viewport/content/winner4", "the house's winners")

-- A draw without a box is stopped on the page.
tap "btnDraw"
wait_until(function() return text "message_tips" == "粽子礼盒不足，请先购买" end)
assert(standin.requests "game/duanwu_lottery" == 0)

-- Eleven boxes for conches, each purchase asked first with its price and told after; one given up costs nothing.
local function agree(asked)
    wait "message_box/btnOk"
    assert(text("message_box/tips"):find(asked, 1, true), "the question names the price: " .. asked)
    tap "message_box/btnOk"
    wait_gone "message_box"
end
tap "btnBuyTen"
wait "message_box/btnCancel"
tap "message_box/btnCancel"
wait_gone "message_box"
sleep(0.5)
assert(standin.requests "game/duanwu_buy_zongzi" == 0, "a purchase given up at the question")
tap "btnBuyOne"
agree "10点券购买1个"
wait_until(function() return text "boxes" == "粽子礼盒×1" end)
wait_until(function() return text "message_tips" == "花费10点券，获得粽子礼盒×1" end)
for _, covered in ipairs { "date", "plate" } do
    assert(not layout.covers("message_tips/bg", covered), "the message covers " .. covered)
end
tap "btnBuyTen"
agree "100点券购买10个"
wait_until(function() return text "boxes" == "粽子礼盒×11" end)
assert(standin.item(CONCHES) == 330 - 11 * 10, "the boxes cost their conches")

-- Each box opens into a dumpling, shown on the plate, and the popup names what the server paid for it.
local drawn
NetCenter.ListenHot("game_duanwu_lottery", function(message) drawn = (message.result or message) end)
for box = 1, 3 do
    drawn = nil
    local gold, diamonds = standin.gold(), standin.diamonds()
    tap "btnDraw"
    wait "reveal/icon"
    wait_until(function() return drawn ~= nil end)
    sleep(0.4)
    if box == 1 then shot "drawn" end
    local name = Config.Str("string_duanwu_" .. drawn.zongziType)
    assert(text "reveal/text":find(name, 1, true), "the dumpling drawn")
    wait "reward_5/title"
    assert(text "reward_5/title" == "开出" .. name .. "×1", "the popup names the dumpling")
    if box == 1 then
        sleep(0.6)
        shot "drawn_popup"
    end
    store.collect()
    for _, reward in ipairs(drawn.reward) do
        local id = Config.GetItemId(reward.name)
        if id == 101 then assert(standin.gold() - gold == reward.count, "the draw pays its gold") end
        if id == 102 then assert(standin.diamonds() - diamonds == reward.count, "the draw pays its diamonds") end
    end
    wait_gone("reveal", 3)
    assert(text "boxes" == ("粽子礼盒×%d"):format(11 - box))
end

-- The VIP box, once.
tap "btnVip"
wait "reward_5/btnClose"
sleep(0.4)
shot "vip_box"
store.collect()
wait_until(function() return text "vipState" == "已领取" end)
assert(not find "btnVip", "a VIP box taken is not offered again")
NetSender.SendFishMsg("game", "duanwu_active_reward")
wait_until(function() return text "message_tips" == "奖励不能重复领取" end)

-- Two super boxes: the first holds the super reward, which puts the player at the top of the winners.
local diamonds = standin.diamonds()
tap "btnSuper"
agree "100点券购买一个超级宝箱"
store.collect()
assert(standin.diamonds() - diamonds == 888, "the super reward")
wait_until(function() return text "superCount" == "已购1/5" end)
wait "winners/viewport/content/winner4"
assert(text "winners/viewport/content/winner1/who" == Me.name, "the player has won the super reward")
tap "btnSuper"
agree "超级宝箱"
store.collect()
wait_until(function() return text "superCount" == "已购2/5" end)
assert(find "winners/viewport/content/winner4" and not find "winners/viewport/content/winner5", "one super reward")
sleep(0.5)
shot "winners"
-- Twenty conches are left: too few for a third.
wait_gone("message_tips", 5)
local conches = standin.item(CONCHES)
tap "btnSuper"
agree "超级宝箱"
wait_until(function() return text "message_tips" == "点券不足" end)
assert(standin.item(CONCHES) == conches and text "superCount" == "已购2/5", "a refused box costs nothing")
shot "refused"
wait_until(settled, 20)
