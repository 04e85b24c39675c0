-- The happy event, which the program leaves to the module: its week, the player's bonus points and happy score by
-- source, and what they buy: a random reward, goods of the exchange list and stakes in the shared pool for bonus
-- points, a scratch-off card for gold. "happy_event_refresh" follows every change.
local service = require("frame.scope"):New()
local Behaviour = require "frame.behaviour"

local OK, NOT_RUNNING = 0, 1
-- What a refused request says, by its code.
local REFUSALS = {
    [1] = "string_happy_event_ended",
    [2] = "string_happy_event_no_bonus",
    [3] = "string_happy_event_no_gold",
    [4] = "string_happy_event_no_scratches",
    [5] = "string_happy_event_sold_out",
    [6] = "string_happy_event_sold_out",
    [7] = "string_happy_event_stakes_spent",
}

-- The event's state as the server last told it, or nil before the first answer: { end_time, bonus, drawCost,
-- scratchCost, scratchesLeft, stake, target, prize, goods = { { name, stock, cost } } }.
service.info = nil
-- Whether the server says that the event is over.
service.ended = false
-- The shared pool as the server last told it: { round, mine, all, past = { { round, winner, times } } }, or nil.
service.pool = nil
-- The happy score of each source: { catch, arena, treasure, other }.
service.score = { catch = 0, arena = 0, treasure = 0, other = 0 }

local function refresh() EventCenter.Trigger("happy_event_refresh") end

local function sum(dict)
    local total = 0
    for _, value in pairs(dict or {}) do total = total + value end
    return total
end

local function refused(code)
    if code == OK then return false end
    MessageTip.Inst:Show(Config.Str(REFUSALS[code] or "string_happy_event_ended"), 2)
    return true
end

local function setBonus(bonus)
    if service.info then service.info.bonus = bonus end
end

function service.SecondsLeft()
    if not service.info then return 0 end
    return math.max(0, service.info.end_time - Utils.GetServerNowTime() // 1000)
end

function service.Ask()
    NetSender.SendFishMsg("game", "happy_tycoon")
    NetSender.SendFishMsg("game", "happy_score")
end

function service.Draw() NetSender.SendFishMsg("game", "happy_random_reward") end
function service.Scratch() NetSender.SendFishMsg("game", "happy_scratch_off") end
-- `index` counts the exchange list from 1.
function service.AskPool() NetSender.SendFishMsg("game", "happy_aleatory_contract") end
function service.Stake() NetSender.SendFishMsg("game", "happy_aleatory") end
function service.Exchange(index) NetSender.SendFishMsg("game", "happy_exchange", { "index", index - 1 }) end

local function takeTycoon(message)
    local record = MsgBase.New("MsgHappyTycoon", message)
    local info = record.info
    service.ended = record.code == NOT_RUNNING
    local goods = {}
    for _, entry in ipairs(info.huanqu_list or {}) do
        table.insert(goods, { name = entry.name, stock = entry.stock, cost = entry.cost })
    end
    service.info = {
        end_time = info.end_time,
        bonus = info.mine_bonus,
        drawCost = info.random_reward.cost or 0,
        scratchCost = info.scratch_off.cost or 0,
        scratchesLeft = info.scratch_off.remain or 0,
        stake = info.aleatorycontract.stake or 0,
        target = info.aleatorycontract.target or 0,
        prize = info.aleatorycontract.diamonds or 0,
        goods = goods,
    }
    return record
end

service:ListenMessage("game_happy_tycoon", function(_, message)
    takeTycoon(message)
    refresh()
end)

-- The answer holds the event's state with the stock left: the goods bought are the entry whose stock went down.
service:ListenMessage("game_happy_exchange", function(_, message)
    local known = service.info and service.info.goods or {}
    local record = takeTycoon(message)
    if not refused(record.code) then
        for i, goods in ipairs(service.info.goods) do
            if known[i] and goods.stock < known[i].stock then
                GameReward.ShowReward { MsgGiftItem.New(Config.GetItemId(goods.name), 1) }
                break
            end
        end
    end
    refresh()
end)

service:ListenMessage("game_happy_score", function(_, message)
    local record = MsgBase.New("MsgHappyGetHappyScore", message)
    service.score = {
        catch = sum(record.catchDict),
        arena = sum(record.arenaDict),
        treasure = sum(record.treasureDict),
        other = sum(record.otherDict),
    }
    refresh()
end)

-- A reply that spends or earns bonus points: `paid` shows what it brought unless it was refused.
local function listenSpend(action, className, paid)
    service:ListenMessage("game_" .. action, function(_, message)
        local record = MsgBase.New(className, message)
        if not refused(record.code) then
            setBonus(record.mine_bonus)
            paid(record)
        end
        refresh()
    end)
end

listenSpend("happy_random_reward", "MsgHappyRandomRewards", function(record)
    GameReward.ShowReward { MsgGiftItem.New(Config.GetItemId(record.name), record.count) }
end)

-- The card bought comes to be scratched, with the points under its foil.
listenSpend("happy_scratch_off", "MsgHappyScratchOff", function(record)
    local card = UIPopup.IsReady() and UIPopup.Load("ui_activity_happy_event", "scratch_card", false)
    if card then
        Behaviour.Of(card:GetComponent("QhxBehaviour")):Show(record.bonus)
    else
        MessageTip.Inst:Show(Config.StrFormat("string_happy_event_scratched", record.bonus), 2)
    end
    if service.info then service.info.scratchesLeft = record.remain end
    -- The score of the scratch-offs moved too.
    NetSender.SendFishMsg("game", "happy_score")
end)

-- A stake: the pool's state follows, since the stake that fills a round draws it.
listenSpend("happy_aleatory", "MsgHappyAleatory", function(record)
    MessageTip.Inst:Show(Config.StrFormat("string_happy_event_staked", record.use), 2)
    service.AskPool()
end)

service:ListenMessage("game_happy_aleatory_contract", function(_, message)
    local record = MsgBase.New("MsgHappyAleatoryContract", message)
    local past = {}
    for _, round in ipairs(record.record or {}) do
        table.insert(past, { round = round.curRound, winner = round.userWinName, times = round.winerJoinTimes })
    end
    service.pool = { round = record.curRound, mine = record.cathectic, all = record.allCathectic, past = past }
    if record.code == NOT_RUNNING then service.ended = true end
    setBonus(record.mine_bonus)
    refresh()
end)

return service
