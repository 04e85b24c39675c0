-- The Christmas eggs, which the program leaves to the module: the requests of the event, its state as the server last
-- told it, and the answers to its draws, level ups, egg openings, purchases, login gift and tasks. The screens read
-- the state and hear "christmas_egg_refresh" whenever it changes, and "christmas_egg_rank" with a new ranking.
local service = require("frame.scope"):New()
local Claims = require("frame.claims")

local DONE = 0
-- What a refusal says, by its code; a second claim has the shared text of the claims.
local REFUSALS = {
    [2] = "string_christmas_egg_poor",
    [3] = "string_christmas_egg_no_egg",
    [4] = "string_christmas_egg_at_top",
    [5] = "string_christmas_egg_sold_out",
    [6] = "string_christmas_egg_task_undone",
    [-1] = "string_christmas_egg_ended",
}
service.NESTS = 3

-- The record of the last state: { Id, info2 = { Tasks, startTime, endTime, buyYubiLeftTimes } }, or nil.
service.info = nil
-- The state's keys that the record leaves out: the snowflakes, the score, the nests ({ eggId, level, prize }), the day's
-- gift ({ name, count }) and whether it is taken, the prices, and each task's count, goal and snowflakes by its id.
service.flakes, service.score, service.nests, service.gift, service.giftTaken = 0, 0, {}, nil, false
service.prices, service.taskRules = {}, {}
-- The record of the last ranking, or nil.
service.rank = nil

local function refresh() EventCenter.Trigger("christmas_egg_refresh") end

-- The page's messages, clear of the date and the eggs that they are about.
service.Tell = require "behaviours.activity.page_tip"

local function send(action, ...) NetSender.SendFishMsg("game", action, { ... }) end

function service.Ask() send("egg_active_info") end
function service.AskRank() send("egg_act_score_rank") end
function service.Draw() send("egg_act_lottery") end
function service.LevelUp(nest) send("egg_act_levelup", "eggIndex", nest - 1) end
function service.Open(nest) send("egg_act_get_reward", "eggIndex", nest - 1) end
function service.Buy() send("egg_act_buy_yubi") end
function service.TakeGift() send("egg_active_reward") end
function service.ClaimTask(id) send("egg_act_task_reward", "id", id) end

-- The nest's egg, { eggId, level, prize }, or nil when it is empty.
function service.EggIn(nest)
    local egg = service.nests[nest]
    return egg and egg.eggId ~= 0 and egg or nil
end

function service.FreeNest()
    for nest = 1, service.NESTS do
        if not service.EggIn(nest) then return nest end
    end
end

-- The snowflakes that raise an egg of that level, or nil at the top.
function service.LevelCost(level)
    return (service.prices.levelup or {})[level]
end

-- A map of item ids to counts as the reward popup's list; an item the client does not know (id 0) is left out.
local function gifts(counts)
    local list = {}
    for _, reward in ipairs(Claims.Sorted(counts or {})) do
        if reward.id ~= 0 then table.insert(list, reward) end
    end
    return list
end

-- Answers a refusal with its tip, `own` naming any that the request says otherwise; a success runs `paid`. Either way
-- the state is asked for again.
local function answer(code, paid, own)
    if code == DONE then
        paid()
    else
        local refusal = (own or {})[code] or REFUSALS[code]
        service.Tell(Config.Str(refusal or (code == 1 and "string_jianglibunengchongfuliangqu" or
            "string_jianglilingqushibai2")))
    end
    service.Ask()
end

service:ListenReply("game_egg_active_info", function(_, record)
    service.info = record.info1
    refresh()
end)

service:ListenMessage("game_egg_active_info", function(_, message)
    local reply = message.result or message
    service.flakes, service.score = reply.flakes or 0, reply.score or 0
    service.nests, service.prices = reply.nests or {}, reply.prices or {}
    service.gift, service.giftTaken = (reply.gift or {})[1], reply.gift_taken == 1
    service.taskRules = {}
    for _, task in ipairs((((reply.info or {}).info or {}).task) or {}) do service.taskRules[task.id] = task end
    refresh()
end)

service:ListenReply("game_egg_act_lottery", function(_, record)
    answer(record.code, function()
        local name = Config.Str("string_christmas_egg_kind_" .. record.eggId)
        service.Tell(Config.StrFormat("string_christmas_egg_drawn", name))
        EventCenter.Trigger("christmas_egg_drawn", { record.eggIndex + 1 })
    end, { [1] = "string_christmas_egg_full" })
end)

service:ListenReply("game_egg_act_levelup", function(_, record)
    answer(record.code, function()
        service.Tell(Config.StrFormat("string_christmas_egg_raised", record.reward))
        EventCenter.Trigger("christmas_egg_raised", { record.eggIndex + 1 })
    end)
end)

service:ListenReply("game_egg_act_get_reward", function(_, record)
    answer(record.code, function() Claims.Answer(DONE, gifts(record.rewards)) end)
end)

service:ListenReply("game_egg_act_buy_yubi", function(_, record)
    answer(record.code, function()
        local prices = service.prices
        service.Tell(Config.StrFormat("string_christmas_egg_bought", prices.pack_price or 0, prices.pack or 0))
    end, { [2] = "string_christmas_egg_poor_conches" })
end)

service:ListenReply("game_egg_active_reward", function(_, record)
    answer(record.code, function() Claims.Answer(DONE, gifts(record.rewards)) end)
end)

service:ListenMessage("game_egg_act_task_reward", function(_, message)
    local reply = message.result or message
    answer(reply.code, function()
        local rule = service.taskRules[reply.id] or {}
        service.Tell(Config.StrFormat("string_christmas_egg_task_paid", rule.flakes or 0))
    end)
end)

service:ListenReply("game_egg_act_score_rank", function(_, record)
    service.rank = record.rankInfo
    EventCenter.Trigger("christmas_egg_rank")
end)

return service
