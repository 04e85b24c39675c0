-- The card book's leftovers from the lobby's button: the spare cards pay for the leftover lottery's draws, taken from
-- the most plentiful cards, and the flash cards held pay their collection prizes once. The wallet ends as the server
-- has it.
local dock_column = require "lib.dock_column"
local store = require "lib.store"
local sizes = require "lib.sizes"

local BOOK, LEFT, FLASH = "card_book/", "card_book_leftovers/", "card_book_flash/"

-- Seven spares (five of the seaweed, two of the coral king), and two flash cards, one of a past season.
login()
standin.set { diamonds = 0, notes = { card_book = { cards = { ["2011"] = 6, ["2014"] = 3, ["2021"] = 1, ["1024"] = 1 } } } }
dock_column.reveal "btnCardBook"
tap "btnCardBook"
wait(BOOK .. "btnLeftovers/dot")
sleep(0.6)
shot "book"

tap(BOOK .. "btnLeftovers")
wait(LEFT .. "board/cell6/prize")
wait_until(function() return text(LEFT .. "spares") == "余卡：7张，每3张抽一次，可抽2次" end)
assert(text(LEFT .. "draws/btnDrawAll/Text") == "抽2次")
sleep(0.3)
shot "leftovers"
local worth = standin.gold() + standin.diamonds()
tap(LEFT .. "draws/btnDrawAll")
store.collect()
store.settle()
wait_until(function() return text(LEFT .. "spares") == "余卡：1张，每3张抽一次，可抽0次" end)
assert(standin.gold() + standin.diamonds() > worth or standin.item(3101) > 0 or standin.item(3106) > 0,
    "the draws pay their prizes")
local cards = standin.player().notes.card_book.cards
assert(cards["2011"] == 1 and cards["2014"] == 2, "the spares come from the most plentiful cards, one of each stays")
assert(not find(LEFT .. "draws/btnDrawAll"))
assert(find(LEFT .. "board/cell1/lit") or find(LEFT .. "board/cell2/lit") or find(LEFT .. "board/cell3/lit")
    or find(LEFT .. "board/cell4/lit") or find(LEFT .. "board/cell5/lit") or find(LEFT .. "board/cell6/lit"))
sleep(0.3)
shot "drawn"
tap(LEFT .. "draws/btnDraw1")
wait_until(function() return text "message_tips" == "余卡不足" end)
sizes.shots "leftover_sizes"

-- The flash cards: the coral king of this season and the deep sea's of the last are held.
wait_gone("message_tips", 5)
wait(LEFT .. "btnFlashCards/dot")
tap(LEFT .. "btnFlashCards")
wait(FLASH .. "season2/card1/btnClaim")
assert(find(FLASH .. "season1/card2/btnClaim") and not find(FLASH .. "season1/card1/btnClaim"))
assert(text(FLASH .. "season1/card1/state") == "未拥有" and text(FLASH .. "season1/title") == "第1季")
sleep(0.3)
shot "flash"
local diamonds = standin.diamonds()
tap(FLASH .. "season2/card1/btnClaim")
store.collect()
wait_until(function() return standin.diamonds() == diamonds + 20 end)
wait_until(function() return text(FLASH .. "season2/card1/state") == "已领取" end)
tap(FLASH .. "season1/card2/btnClaim")
store.collect()
wait_until(function() return standin.diamonds() == diamonds + 50 end)
wait_until(function() return text(FLASH .. "season1/card2/state") == "已领取" end)
NetSender.SendFishMsg("card_book", "get_flash_card_collected_reward", { "card_id", 2014 })
wait_until(function() return text "message_tips" == "奖励不能重复领取" end)
assert(standin.diamonds() == diamonds + 50, "a flash card pays once")
sleep(0.3)
shot "flash_claimed"
sizes.shots "flash_sizes"
tap(FLASH .. "btnClose")
wait_gone "card_book_flash"
wait_gone(LEFT .. "btnFlashCards/dot")
tap(LEFT .. "btnClose")
wait_gone "card_book_leftovers"
wait_gone(BOOK .. "btnLeftovers/dot")
-- The book shows what the lottery took.
wait_until(function() return text(BOOK .. "group1/cards/card4/count") == "x2" end)
store.settle()
assert(HandlerPlayerProperty.inst.diamond == standin.diamonds() and HandlerPlayerProperty.inst.gold == standin.gold())
for _, item in ipairs { 3101, 3106 } do
    wait_until(function() return Bag.GetItemCount(item) == standin.item(item) end)
end
