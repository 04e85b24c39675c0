-- The welcome back of a high VIP, which the program leaves to the module: its week as the fish game's data and the
-- status replies tell it, the claims of its days, and the greeting at the first login of each day.
local service = require("frame.scope"):New()
local Claims = require("frame.claims")

local PAID = 0
-- What a refused claim says, by its code; a second claim of a day has the shared text of the claims.
local REFUSALS = { [2] = "string_high_vip_back_not_reached", [3] = "string_high_vip_back_ended" }
service.DAYS = 7
service.NOT_YET, service.CLAIMABLE, service.CLAIMED = 0, 1, 2
-- A claimed day's gifts fly off their cell before the reward popup shows them.
service.FLY_SECONDS = 0.7

-- By day: { day, value, target, state }, as the server last told them.
service.days = {}
-- Today's day of the week, 1 to 7.
service.dayIndex = 0
-- Whether the lobby is to greet the player with the window.
service.greeting = false

-- The seconds left, as of the moment the server told them.
local left, leftAt = 0, 0

local function refresh() EventCenter.Trigger("high_vip_refresh") end

-- The status reply leaves each day's target out: the game data's stays.
local function take(seconds, dayIndex, days)
    left, leftAt = seconds, Time.unscaledNow
    service.dayIndex = dayIndex
    for day, info in pairs(days or {}) do
        local known = service.days[day]
        local target = info.target ~= 0 and info.target or (known and known.target or 0)
        service.days[day] = { day = info.day, value = info.value, target = target, state = info.state }
    end
end

function service.SecondsLeft()
    return math.max(0, left - math.floor(Time.unscaledNow - leftAt))
end

function service.Running()
    return Me.highVipBack ~= nil and service.SecondsLeft() > 0
end

function service.AnyClaimable()
    if not service.Running() then return false end
    for _, info in pairs(service.days) do
        if info.state == service.CLAIMABLE then return true end
    end
    return false
end

-- The gifts of a day as the game data lists them: { itemId, itemCount } each.
function service.GiftsOf(day)
    local back = Me.highVipBack
    return back and back.rewards[day] or {}
end

-- True once a day, when the lobby is to open the window by itself.
function service.TakeGreeting()
    local due = service.greeting and service.Running()
    service.greeting = false
    return due
end

function service.AskStatus()
    NetSender.SendFishMsg("game", "high_vip_back_status")
end

function service.Claim(day)
    NetSender.SendFishMsg("game", "high_vip_back_reward", { "day", day })
end

service:Listen("evt_get_hall_gamedata_sucess", function()
    local back = Me.highVipBack
    service.days = {}
    if back then
        take(back.leftSeconds, back.dayIndex, back.days)
        if back.is_login_first == 1 then service.greeting = true end
    end
    refresh()
end)

service:ListenMessage("game_high_vip_back_status", function(_, message)
    local status = MsgBase.New("MsgHighVipBackStatus", message)
    if status.code == PAID then
        take(status.leftSeconds, status.dayIndex, status.days)
    else
        -- The week is over on the server's side.
        Me.highVipBack = nil
    end
    refresh()
end)

service:ListenMessage("game_high_vip_back_reward", function(_, message)
    local reply = MsgBase.New("MsgHighVipBackReward", message)
    if reply.code == PAID then
        -- Made at once, so that the wallet holds the gifts back until the popup lets them go.
        local gifts = {}
        for _, reward in ipairs(reply.rewards) do
            table.insert(gifts, MsgGiftItem.New(reward.itemId, reward.itemCount))
        end
        local known = service.days[reply.dayIndex]
        if known then known.state = service.CLAIMED end
        EventCenter.Trigger("high_vip_back_fly", { reply.dayIndex })
        service:After(service.FLY_SECONDS, function()
            if #gifts > 0 then GameReward.ShowReward(gifts) end
        end)
    else
        Claims.Answer(reply.code, {}, REFUSALS[reply.code] or "string_jianglilingqushibai2")
    end
    refresh()
    service.AskStatus()
end)

return service
