-- The card book, which the program leaves to the module: its seasons, the book of the season shown, and its requests
-- (a card bag, the flash draw, a general card turned into a chosen card, a full group's prize). The cards received
-- come as extra cards; every answer asks for the book again, and "card_book_refresh" tells the window.
local service = require("frame.scope"):New()
local Prizes = require("behaviours.activity.prizes")

local DONE = 0
service.GROUPS, service.CARDS_IN_GROUP = 3, 4
service.COLLECTING, service.COMPLETE, service.CLAIMED = 0, 1, 2
-- What a refusal says, by its code.
local REFUSALS = {
    [1] = "string_card_book_bad_request",
    [2] = "string_card_book_short",
    [3] = "string_jianglibunengchongfuliangqu",
    [4] = "string_card_book_incomplete",
    [5] = "string_card_book_not_running",
    [6] = "string_card_book_day_limit",
}

-- Whether the game data shows the book's button.
service.shown = false
-- { season_ver, own_count, total_count, is_current_season } by season, in the server's order.
service.seasons = {}
-- The season whose book is shown, and that book: the record of its reply and the reply's own keys.
service.season = 0
service.book = nil
service.extra = {}

-- The groups' states of the running season, for the button's red dot.
local runningGroups = {}

local function refresh() EventCenter.Trigger("card_book_refresh") end

function service.CardId(season, group, place) return season * 1000 + group * 10 + place end

-- A card's name, which its group and place give.
function service.CardName(card)
    return Config.Str(("string_card_book_card_%d%d"):format(card // 10 % 100, card % 10))
end

function service.CurrentSeason()
    for _, season in ipairs(service.seasons) do
        if season.is_current_season ~= 0 then return season.season_ver end
    end
    return 0
end

function service.IsCurrent() return service.season ~= 0 and service.season == service.CurrentSeason() end

-- The count of a card held in the book shown.
function service.Held(card)
    local book = service.book
    return book and book.info.user_card_info[tostring(card)] or 0
end

function service.GroupState(group)
    local book = service.book
    return book and book.info.has_collected[tostring(group)] or service.COLLECTING
end

function service.GeneralCards()
    local book = service.book
    return book and book.info.general_card_info.count or 0
end

-- Whether a full group of the running season waits to be claimed.
function service.AnyClaimable()
    for group = 1, service.GROUPS do
        if runningGroups[tostring(group)] == service.COMPLETE then return true end
    end
    return false
end

function service.AskSeasons() NetSender.SendFishMsg("card_book", "get_main_view_info") end

function service.AskBook(season)
    service.season = season
    NetSender.SendFishMsg("card_book", "get_card_book_info", { "season_ver", season })
end

function service.OpenBag() NetSender.SendFishMsg("card_book", "open_card_bag", { "season_ver", service.season, "count", 1 }) end

function service.FlashDraw() NetSender.SendFishMsg("card_book", "flash_card_lottery", { "season_ver", service.season }) end

function service.UseGeneral(card) NetSender.SendFishMsg("card_book", "use_general_card", { "card_id", card }) end

function service.ClaimGroup(group)
    NetSender.SendFishMsg("card_book", "check_card_group_collected", { "season_ver", service.season, "group", group })
end

service:ListenMessage("game_data", function(_, message)
    local data = Prizes.ResultOf(message)
    if data.gameId ~= 28 or not data.gdata then return end
    service.shown = (data.gdata.card_book_icon or 0) ~= 0
    -- The running season's book, for the button's red dot.
    if service.shown then service.AskSeasons() end
    refresh()
end)

-- A failed request is answered with its code alone, which no record of the book reads.
local function failed(message)
    local result = Prizes.ResultOf(message)
    if result.info ~= nil then return false end
    MessageTip.Inst:Show(Config.Str(REFUSALS[result.code] or "string_card_book_bad_request"), 2)
    return true
end

service:ListenMessage("card_book_get_main_view_info", function(_, message)
    if failed(message) then return end
    local record = MsgBase.New("MsgCardBookMainInfo", message)
    service.seasons = {}
    for _, season in ipairs(record.info) do table.insert(service.seasons, season) end
    if service.season == 0 and service.CurrentSeason() ~= 0 then service.AskBook(service.CurrentSeason()) end
    refresh()
end)

service:ListenMessage("card_book_get_card_book_info", function(_, message)
    if failed(message) then return end
    local record = MsgBase.New("MsgCardBookInfo", message)
    if record.season_ver == service.CurrentSeason() then runningGroups = record.info.has_collected end
    if record.season_ver ~= service.season then return refresh() end
    service.book = record
    service.extra = Prizes.ResultOf(message).info.flash_card_lottery_info
    refresh()
end)

-- The cards that reached the book, however they came.
service:ListenReply("card_book_send_extra_card", function(_, record)
    local cards = {}
    for _, card in ipairs(record.cardIds) do table.insert(cards, card) end
    if #cards > 0 then EventCenter.Trigger("card_book_cards", cards) end
end)

local function answered(message)
    local answer = Prizes.ResultOf(message)
    if answer.code ~= DONE then
        MessageTip.Inst:Show(Config.Str(REFUSALS[answer.code] or "string_card_book_bad_request"), 2)
    end
    service.AskSeasons()
    if service.season ~= 0 then service.AskBook(service.season) end
    return answer
end

for _, action in ipairs { "open_card_bag", "flash_card_lottery", "use_general_card" } do
    service:ListenMessage("card_book_" .. action, function(_, message) answered(message) end)
end

service:ListenMessage("card_book_check_card_group_collected", function(_, message)
    local answer = answered(message)
    if answer.code == DONE then Prizes.Show(answer.rewards) end
end)

return service
