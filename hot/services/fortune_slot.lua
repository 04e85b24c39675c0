-- The fortune god's slot machine, which the program leaves to the module: the requests of the event, its settings and
-- the player's state as the server last told them, the spins' answers and the recent wins. The page reads the state
-- and hears "fortune_slot_refresh" whenever it changes, "fortune_slot_spun" [reward id, gifts] with a spin the server
-- paid and "fortune_slot_wins" with a new list of wins.
local service = require("frame.scope"):New()

local PAID = 0
-- What a refused spin says, by its code.
local REFUSALS = {
    [1] = "string_fortune_slot_poor",
    [2] = "string_fortune_slot_no_spins",
    [3] = "string_fortune_slot_ended",
    [4] = "string_fortune_slot_bad_chip",
}
service.OPEN, service.SPENT_TODAY, service.OVER = 0, 1, 2

-- The settings' record (big_slot_rewardid, startTime, endTime, chips), or nil before the first answer.
service.info = nil
-- The player's state's record (left_slot_count, state, charged, left_seconds), or nil before the first answer.
service.total = nil
-- The recent wins, { name, count, seconds } each, newest first.
service.wins = {}
-- The time of the frame clock when the seconds left were told.
local totalAt = 0

local function refresh() EventCenter.Trigger("fortune_slot_refresh") end
-- A request that fails on the server's side is answered with its code alone, which no record of these can read.
local function coded(message) return (message.result or message).res == nil end
local function send(action, ...) NetSender.SendFishMsg("game", action, { ... }) end

function service.Ask()
    send("mammon_info")
    send("mammon_get_total_info")
    send("mammon_recent_slot_record")
end

function service.Spin(chip) send("mammon_slot_once", "chip", chip) end

function service.SecondsLeft()
    if not service.total then return 0 end
    return math.max(0, service.total.res.left_seconds - math.floor(Time.unscaledNow - totalAt))
end

service:ListenMessage("game_mammon_info", function(_, message)
    if (message.result or message).chips == nil then return end
    service.info = MsgBase.New("MsgMammonInfo", message.result or message)
    refresh()
end)

service:ListenMessage("game_mammon_get_total_info", function(_, message)
    if coded(message) then return end
    local total = MsgBase.New("MsgMammonGetTotalInfo", message)
    if total.code ~= PAID then return end
    service.total, totalAt = total, Time.unscaledNow
    refresh()
end)

service:ListenMessage("game_mammon_recent_slot_record", function(_, message)
    if coded(message) then return end
    local record = MsgBase.New("MsgMammonRecentSlotRecord", message)
    if record.code ~= PAID then return end
    service.wins = record.res
    EventCenter.Trigger("fortune_slot_wins")
end)

service:ListenMessage("game_mammon_slot_once", function(_, message)
    local code = (message.result or message).code
    local spin = coded(message) and { code = code ~= PAID and code or -1 } or MsgBase.New("MsgMammonSlotOnce", message)
    if spin.code == PAID then
        -- Made at once, so that the wallet holds the prize back until the page has stopped its reels and shown it.
        local gifts = {}
        for _, reward in ipairs(spin.res.rewards) do
            table.insert(gifts, MsgGiftItem.New(Config.GetItemId(reward.name), reward.count))
        end
        EventCenter.Trigger("fortune_slot_spun", { spin.res.rewardId, gifts })
    else
        MessageTip.Inst:Show(Config.Str(REFUSALS[spin.code] or "string_fortune_slot_failed"), 2)
        EventCenter.Trigger("fortune_slot_refused", { spin.code })
    end
    send("mammon_get_total_info")
    if spin.code == PAID and #spin.res.rewards > 0 then send("mammon_recent_slot_record") end
end)

return service
