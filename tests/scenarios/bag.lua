-- The bag by touch: every action that the stand-in's items offer, with the bag and the wallet equal to the server's
-- after each, counts that are never sent at 0, and one gift for one tap.
standin.set { vip = 3, diamonds = 1000, items = {
  [3106] = 3, [3111] = 12, [3110] = 11, [3516] = 1, [3536] = 1, [3591] = 11, [3592] = 1, [3550] = 1, [3594] = 1,
  [3609] = 1, [3586] = 10 } }
login()
local store = require "lib.store"
local wallet = HandlerPlayerProperty.inst

-- The client has heard all that the server holds.
local function settle(...)
  local items = { ... }
  wait_until(function()
    for _, id in ipairs(items) do
      if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
  end, 20)
end

local function choose(id)
  tap("item_" .. id)
  sleep(0.2)
end

local function ok_box()
  wait "message_box"
  tap "message_box/btnOk"
  wait_gone "message_box"
end

local function close_reward()
  wait "reward_5"
  sleep(0.6)
  tap "reward_5/btnClose"
  wait_gone "reward_5"
end

tap "btnPack"
wait "bag/item_3106"
sleep(0.6)
shot "bag"

-- Selling starts at everything held; one less is sold, and its gold is paid.
choose(3106)
assert(text "btnLeft/Text" == "出售" and text "btnRight/Text" == "赠送")
tap "btnLeft"
wait "bag_sell"
assert(text "sellNum" == "3")
tap "bag_sell/btnSub"
assert(text "sellNum" == "2" and text "chipNum" == "32,000")
shot "sell"
local gold = standin.gold()
tap "bag_sell/btnOk"
close_reward()
assert(standin.gold() == gold + 32000 and standin.item(3106) == 1)
settle(3106)

-- Ten crystals break down into essence, after the player has said yes.
choose(3111)
tap "btnLeft"
ok_box()
ok_box()
assert(standin.item(3111) == 2 and standin.item(3115) == 3)
settle(3111, 3115)
choose(3111)
tap "btnLeft"
ok_box()
assert(standin.requests("game/crystalResolve") == 1, "two crystals were offered for breaking down")

-- Ten nuclear bombs make a super one.
choose(3110)
tap "btnLeft"
ok_box()
ok_box()
assert(standin.item(3110) == 1 and standin.item(3126) == 1)
settle(3110, 3126)

-- Boxes and cards.
choose(3516)
tap "btnLeft"
close_reward()
assert(standin.item(3516) == 0 and standin.item(3106) == 2)
settle(3516, 3106)

choose(3536)
tap "btnLeft"
ok_box()
assert(standin.item(3536) == 0 and standin.item(3901) == 1)
settle(3536)

choose(3550)
tap "btnLeft"
ok_box()
assert(standin.item(3550) == 0 and standin.player().notes.skins["100"], "the card did not become its skin")
settle(3550)

-- Ten mecha hearts raise the rare cannon whose card is held.
choose(3586)
tap "btnLeft"
ok_box()
assert(standin.item(3586) == 0 and standin.player().notes.rare_109, "the rare cannon was not raised")
settle(3586)

choose(3592)
tap "btnLeft"
close_reward()
assert(standin.item(3592) == 0 and standin.item(3591) > 11)
settle(3592, 3591)

-- Artifact pieces: ten make the artifact, and one breaks down, told once the server has done it.
choose(3591)
assert(text "btnLeft/Text" == "合成" and text "btnRight/Text" == "分解")
local pieces = standin.item(3591)
tap "btnLeft"
ok_box()
ok_box()
assert(standin.item(3593) == 1 and standin.item(3591) == pieces - 10)
settle(3591, 3593)
choose(3591)
tap "btnRight"
ok_box()
assert(standin.item(3591) == pieces - 11 and standin.item(3115) == 5)
settle(3591, 3115)

-- A phone card takes only a mobile number.
choose(3594)
tap "btnLeft"
wait "bag_card_use"
tap "phoneNum"
type_text("12345678901")
tap "bag_card_use/btnOk"
sleep(0.3)
assert(find "bag_card_use" and standin.requests("item_fish/exchange") == 0)
tap "phoneNum"
clear_text()
type_text("13812345678")
shot "phone_card"
tap "bag_card_use/btnOk"
wait_gone "bag_card_use"
wait "message_box"
tap "message_box/btnOk"
assert(standin.item(3594) == 0)
settle(3594)

-- Buying: the stepper wraps within what the diamonds pay for, and a refused purchase is told.
choose(3101)
tap "btnLeft"
wait "bag_buy"
tap "bag_buy/btnAdd"
tap "bag_buy/btnAdd"
assert(text "buyNum" == "3" and text "diamondNum" == "6")
shot "buy"
local diamonds, locks = standin.diamonds(), standin.item(3101)
tap "bag_buy/btnOk"
ok_box()
assert(standin.diamonds() == diamonds - 6 and standin.item(3101) == locks + 3)
settle(3101)
standin.set { diamonds = 1 }
settle()
choose(3101)
tap "btnLeft"
wait "bag_buy"
tap "bag_buy/btnSub"
tap "bag_buy/btnAdd"
assert(text "buyNum" == "1" and text "diamondNum" == "2", "the count starts at one even when nothing is affordable")
shot "buy_unaffordable"
tap "bag_buy/btnOk"
-- Short of diamonds, the server refuses and says why.
wait_gone "bag_buy"
wait "message_box"
assert(text "message_box/tips" == "钻石不足", text "message_box/tips")
tap "message_box/btnOk"
wait_gone "message_box"
assert(standin.requests("item_fish/buy") == 2 and standin.item(3101) == locks + 3 and standin.diamonds() == 1)

-- Giving: to a player whom the server knows, never more than is held, and once for each tap.
standin.add_account("13900000002", "reef1234")
choose(3106)
tap "btnRight"
wait "bag_send"
assert(text "itemNum" == "1" and not find "bag_send/btnConfirm")
tap "userId"
type_text("10002")
tap "itemNum"
wait "bag_send/btnConfirm"
assert(text "sendName" == "渔友10002")
clear_text()
type_text("50")
tap "bag_send/item"
assert(text "itemNum" == "2", "the count went beyond what is held")
shot "give"

tap "userId"
clear_text()
type_text("99999")
tap "bag_send/item"
wait "bag_send/nobody"
assert(not find "bag_send/btnConfirm", "a new id was offered before the server knew it")
tap "userId"
clear_text()
type_text("10002")
tap "bag_send/item"
wait "bag_send/btnConfirm"

local view = find("bag_send"):GetComponent("BagSendItem")
view:OnBtnOK()
view:OnBtnOK()
wait_gone "bag_send"
assert(standin.requests("game/present") == 1 and standin.item(3106) == 0, "one tap gave more than once")
settle(3106)
shot "given"
