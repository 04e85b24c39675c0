-- The card book's wish pool, which the program leaves to the module: its state (wishing coins, lottery energy, the
-- named wish and the week's draws and rewards), the draws, the week's claims, the wishing coins bought with conches
-- and the prize that the energy composes. Every answer asks for the state again; "wish_pool_refresh" tells the window
-- and "wish_pool_drawn" [cells] the cells that a draw stopped on.
local service = require("frame.scope"):New()
local Prizes = require("behaviours.activity.prizes")
local Claims = require("frame.claims")

local DONE = 0
service.COLLECTING, service.REACHED, service.CLAIMED = 0, 1, 2
local REFUSALS = {
    [1] = "string_card_book_bad_request",
    [2] = "string_wish_pool_short",
    [3] = "string_jianglibunengchongfuliangqu",
    [4] = "string_wish_pool_not_reached",
}

-- Whether the game data shows the pool.
service.shown = false
-- The typed state, and the reply's own keys: the board, the week's rewards and the prices.
service.state = nil
service.extra = {}
local leftAt = 0

local function refresh() EventCenter.Trigger("wish_pool_refresh") end

function service.SecondsLeft()
    local state = service.state
    if not state then return 0 end
    return math.max(0, state.weekEndInterval - math.floor(Time.unscaledNow - leftAt))
end

function service.AnyClaimable()
    local states = service.state and service.state.weekLotteryRewardStates or {}
    for _, state in ipairs(states) do
        if state == service.REACHED then return true end
    end
    return false
end

function service.Ask(wish)
    if wish then
        NetSender.SendFishMsg("card_book", "get_conch_lottery_info", { "specify_card_id", wish })
    else
        NetSender.SendFishMsg("card_book", "get_conch_lottery_info")
    end
end

function service.Draw(times) NetSender.SendFishMsg("card_book", "conch_lottery_handler", { "times", times }) end

function service.BuyCoins(count)
    NetSender.SendFishMsg("card_book", "conch_lottery_huanqu_to_wishing_coin", { "count", count })
end

function service.Compose() NetSender.SendFishMsg("card_book", "conch_lottery_lucky_medal_huanqu") end

function service.ClaimWeek(id) NetSender.SendFishMsg("card_book", "get_conch_lottery_week_reward", { "reward_id", id }) end

service:ListenMessage("game_data", function(_, message)
    local data = Prizes.ResultOf(message)
    if data.gameId ~= 28 or not data.gdata then return end
    service.shown = (data.gdata.conch_lottery_icon or 0) ~= 0
    refresh()
end)

local function refused(code)
    if code ~= DONE then MessageTip.Inst:Show(Config.Str(REFUSALS[code] or "string_card_book_bad_request"), 2) end
    return code ~= DONE
end

service:ListenMessage("card_book_get_conch_lottery_info", function(_, message)
    -- A failed request is answered with its code alone, which the state's record does not read.
    if Prizes.ResultOf(message).info == nil then return refused(Prizes.ResultOf(message).code) end
    local state = MsgBase.New("MsgWishPoolBaseInfo", message)
    -- A wish refused still brings the state.
    refused(state.code)
    service.state = state
    service.extra = Prizes.ResultOf(message).info
    leftAt = Time.unscaledNow
    refresh()
end)

service:ListenMessage("card_book_conch_lottery_handler", function(_, message)
    local answer = Prizes.ResultOf(message)
    if not refused(answer.code) then
        local drawn = MsgBase.New("MsgWishPoolLottery", message)
        local items = {}
        for _, item in ipairs(drawn.giftItems) do
            -- Cards join the book and are told as extra cards, and the rest shows in the reward popup. A card is no
            -- wallet item: its queued credit would hold the wallet's updates back until it timed out.
            if item._id >= 1000 and item._id < 3000 then
                HandlerPlayerProperty.inst:DropPropertyEvent(item._evtId)
            else
                table.insert(items, item)
            end
        end
        EventCenter.Trigger("wish_pool_drawn", drawn.lotteryIndexs)
        if #items > 0 then GameReward.ShowReward(items) end
    end
    service.Ask()
end)

-- The week's reward and a composition show what their records' maps hold.
local function showMap(rewards)
    if rewards then Claims.Answer(DONE, Claims.Sorted(rewards)) end
end

service:ListenMessage("card_book_get_conch_lottery_week_reward", function(_, message)
    if not refused(Prizes.ResultOf(message).code) then
        showMap(MsgBase.New("MsgWishPoolWeekReward", message).rewards)
    end
    service.Ask()
end)

service:ListenMessage("card_book_conch_lottery_huanqu_to_wishing_coin", function(_, message)
    local answer = Prizes.ResultOf(message)
    if not refused(answer.code) then
        local bought = MsgBase.New("MsgWishPoolHuanquCoin", message)
        local coins = bought.huanquRewards and bought.huanquRewards[3500] or 0
        MessageTip.Inst:Show(Config.StrFormat("string_wish_pool_bought", coins), 2)
    end
    service.Ask()
end)

service:ListenMessage("card_book_conch_lottery_lucky_medal_huanqu", function(_, message)
    if not refused(Prizes.ResultOf(message).code) then showMap(MsgBase.New("MsgWishPoolCompose", message).rewards) end
    service.Ask()
end)

return service
