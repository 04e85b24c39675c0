-- The chain of cannon tasks, which the program leaves to the module: the task on hand as the server's records tell it,
-- taking a task's gold with the next task, and the final prize after the last. "gun_task_refresh" follows every change.
local service = require("frame.scope"):New()

local OK, NOT_RUNNING, NOT_REACHED, CHAIN_OVER = 0, 1, 2, 3
service.COUNTING, service.REACHED = 0, 1
-- What a refused request says, by its code; the others say the chain moved on since the page last heard of it.
local REFUSALS = {
    [NOT_RUNNING] = "string_gun_task_ended",
    [NOT_REACHED] = "string_gun_task_not_reached",
    [CHAIN_OVER] = "string_gun_task_done",
}

-- The task on hand: { id, progress, state, total, multiple, final }, or nil.
service.task = nil
-- The gold that the task on hand pays, as the server announced it.
service.gold = 0
-- Why no task is on hand: nil while one is, else the refusal's code.
service.closed = nil

local function refresh() EventCenter.Trigger("gun_task_refresh") end

local function take(record)
    if record.code ~= OK then
        service.task, service.closed = nil, record.code
        return
    end
    local known = service.task
    if known and known.id ~= record.id then service.gold = 0 end
    service.closed = nil
    service.task = {
        id = record.id,
        progress = record.progress,
        state = record.state,
        total = record.total,
        multiple = record.rewardMutiple,
        final = record.isFinalTask,
    }
end

-- A take that the server refused says why, and the page asks again for where the chain stands.
local function refused(record)
    if record.code == OK then return false end
    MessageTip.Inst:Show(Config.Str(REFUSALS[record.code] or "string_gun_task_wrong_step"), 2)
    service.Ask()
    return true
end

function service.Reached() return service.task ~= nil and service.task.state == service.REACHED end

-- Opens the chain for the player, if it is not yet, and asks for the task on hand with its gold.
function service.Ask()
    NetSender.SendFishMsg("game", "checkStartGunTask")
    NetSender.SendFishMsg("game", "getGunTaskInfo")
end

-- Takes the gold of the task reached: with the next task, or, for the last, with the final prize.
function service.Take()
    if not service.task then return end
    if service.task.final then
        NetSender.SendFishMsg("game", "getGunTaskFinalReward")
    else
        NetSender.SendFishMsg("game", "beginNextGunTask")
    end
end

service:ListenReply("checkStartGunTask", function(_, record)
    take(record)
    refresh()
end)

service:ListenReply("game_getGunTaskInfo", function(_, record)
    take(record)
    if record.code == OK then service.gold = record.notifyChipCount end
    refresh()
end)

-- Pushed as the table's catches count; the catch that reaches the task says so where the player is.
service:ListenReply("game_refreshGunTaskInfo", function(_, record)
    local before = service.task
    take(record)
    if service.Reached() and not (before and before.id == record.id and before.state == service.REACHED) then
        MessageTip.Inst:Show(Config.Str "string_gun_task_reached", 2)
    end
    refresh()
end)

service:ListenReply("game_beginNextGunTask", function(_, record)
    if refused(record) then return end
    take(record)
    -- The next task's gold.
    NetSender.SendFishMsg("game", "getGunTaskInfo")
    refresh()
end)

-- The gold that the task paid, which its record leaves out.
service:ListenMessage("game_beginNextGunTask", function(_, message)
    local result = message.result or message
    if result.code == OK and (result.rewardChip or 0) > 0 then
        GameReward.ShowReward { MsgGiftItem.New(101, result.rewardChip) }
    end
end)

service:ListenReply("game_getGunTaskFinalReward", function(_, record)
    if refused(record) then return end
    service.task, service.closed, service.gold = nil, CHAIN_OVER, 0
    refresh()
end)

-- Every prize of the final reward, where its record keeps the last.
service:ListenMessage("game_getGunTaskFinalReward", function(_, message)
    local result = message.result or message
    if result.code ~= OK then return end
    local gifts = {}
    for _, reward in ipairs(result.res or {}) do
        local id = Config.GetItemId(reward.name)
        if id ~= 0 then table.insert(gifts, MsgGiftItem.New(id, reward.count)) end
    end
    if #gifts > 0 then GameReward.ShowReward(gifts) end
end)

return service
