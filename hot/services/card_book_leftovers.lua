-- The card book's leftovers, which the program leaves to the module: the leftover lottery, whose draws are paid in
-- spare cards, and the flash cards' collection, which pays once for each flash card held. Every answer asks for the
-- state again, and the book too, whose counts the lottery changes; "card_book_leftovers_refresh" tells the windows and
-- "card_book_leftovers_drawn" [cells] the cells that a draw stopped on.
local service = require("frame.scope"):New()
local Prizes = require("behaviours.activity.prizes")
local Book = require("services.card_book")

local DONE = 0
local REFUSALS = {
    [1] = "string_card_book_bad_request",
    [2] = "string_card_book_leftovers_short",
    [3] = "string_jianglibunengchongfuliangqu",
    [4] = "string_card_book_flash_not_held",
}

-- The lottery's state: { spare_cards, per_draw, draws, board = [[{ name, count }]] }.
service.lottery = nil
-- The flash cards: [{ card_id, owned, claimed, rewards }], in the book's order.
service.flashCards = {}

local function refresh() EventCenter.Trigger("card_book_leftovers_refresh") end

local function refused(code)
    if code ~= DONE then MessageTip.Inst:Show(Config.Str(REFUSALS[code] or "string_card_book_bad_request"), 2) end
    return code ~= DONE
end

function service.AskLottery() NetSender.SendFishMsg("card_book", "get_remaining_card_lottery_info") end

function service.Draw(times) NetSender.SendFishMsg("card_book", "remaining_card_lottery", { "times", times }) end

function service.AskFlashCards() NetSender.SendFishMsg("card_book", "get_flash_card_collect_info") end

function service.ClaimFlashCard(card)
    NetSender.SendFishMsg("card_book", "get_flash_card_collected_reward", { "card_id", card })
end

-- Whether a flash card held waits for its prize.
function service.AnyFlashClaimable()
    for _, card in ipairs(service.flashCards) do
        if card.owned ~= 0 and card.claimed == 0 then return true end
    end
    return false
end

local function keepLottery(answer)
    if answer.board then
        service.lottery = {
            spare_cards = answer.spare_cards or 0,
            per_draw = answer.per_draw or 0,
            draws = answer.draws or 0,
            board = answer.board,
        }
    end
end

service:ListenMessage("card_book_get_remaining_card_lottery_info", function(_, message)
    local answer = Prizes.ResultOf(message)
    if refused(answer.code) then return end
    keepLottery(answer)
    refresh()
end)

service:ListenMessage("card_book_remaining_card_lottery", function(_, message)
    local answer = Prizes.ResultOf(message)
    keepLottery(answer)
    if not refused(answer.code) then
        EventCenter.Trigger("card_book_leftovers_drawn", answer.reward_index_list or {})
        Prizes.Show(answer.rewards)
    end
    if Book.season ~= 0 then Book.AskBook(Book.season) end
    refresh()
end)

service:ListenMessage("card_book_get_flash_card_collect_info", function(_, message)
    local answer = Prizes.ResultOf(message)
    if refused(answer.code) then return end
    service.flashCards = answer.cards or {}
    refresh()
end)

service:ListenMessage("card_book_get_flash_card_collected_reward", function(_, message)
    local answer = Prizes.ResultOf(message)
    if not refused(answer.code) then Prizes.Show(answer.rewards) end
    service.AskFlashCards()
end)

return service
