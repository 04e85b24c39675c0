-- The dragon-boat event, which the program leaves to the module: its state, the boxes bought and opened, the VIP box,
-- the super box and the list of those who won the super reward. Each reply is heard here once, and the page follows
-- "duanwu_refresh".
local service = require("frame.scope"):New()
local Prizes = require "behaviours.activity.prizes"
-- The page's messages, clear of the date on its banner.
service.Tell = require "behaviours.activity.page_tip"

local DONE, ENDED = 0, -1
-- What a refusal says, by its code.
local REFUSALS = {
    [2] = "string_duanwu_poor",
    [3] = "string_jianglibunengchongfuliangqu",
    [4] = "string_duanwu_vip_too_low",
    [5] = "string_duanwu_bad_count",
    [ENDED] = "string_duanwu_ended",
}
-- A drawn dumpling shows on the page for this long before the reward popup names what it paid.
service.REVEAL_SECONDS = 0.9

-- The state as the server last told it (the record's fields, kept here since a record is read-only), and the page's
-- figures that came with them.
service.info = nil
service.extra = {}
service.winners = {}
-- Whether the server has said that it is over.
service.ended = false

local function refresh() EventCenter.Trigger("duanwu_refresh") end

-- `nothingLeft` says what code 1 means to the request refused.
local function refuse(code, nothingLeft)
    if code == ENDED then service.ended = true end
    local text = code == 1 and nothingLeft or REFUSALS[code] or "string_jianglilingqushibai2"
    service.Tell(Config.Str(text))
    refresh()
end

-- The reward popup's title names what was opened, when `caption` is given.
local function show(rewards, caption)
    if #rewards == 0 or not UIPopup.IsReady() then return end
    GameReward.ShowReward(rewards)
    local popup = caption and (UIPopup.inst.canvas:FindDeep("reward_5") or UIPopup.inst.canvas:FindDeep("reward"))
    local title = popup and popup:FindDeep("title/Text")
    if title then title:GetComponent("Text").text = caption end
end

-- The boxes asked for in the purchase that is under way, for the message that answers it.
local buying = 0

function service.Ask()
    NetSender.SendFishMsg("game", "duanwu_active_info")
    NetSender.SendFishMsg("game", "duanwu_super_reward_list")
end

function service.BuyBoxes(count)
    buying = count
    NetSender.SendFishMsg("game", "duanwu_buy_zongzi", { "count", count })
end
function service.Draw() NetSender.SendFishMsg("game", "duanwu_lottery") end
function service.TakeVipBox() NetSender.SendFishMsg("game", "duanwu_active_reward") end
function service.BuySuperBox() NetSender.SendFishMsg("game", "duanwu_buy_super_box") end

function service.Boxes() return service.info and service.info.boxCount or 0 end

function service.Running()
    local info = service.info
    return info ~= nil and not service.ended and Utils.GetTimeStamp() <= info.endTime
end

service:ListenReply("game_duanwu_active_info", function(_, record)
    service.info = {
        vipLevel = record.vipLevel,
        hasGotVipBox = record.hasGotVipBox,
        boxCount = record.boxCount,
        startTime = record.startTimes,
        endTime = record.endTime,
    }
    service.ended = false
    refresh()
end)

service:ListenMessage("game_duanwu_active_info", function(_, message)
    local info = Prizes.ResultOf(message).info
    service.extra = info and info.info or {}
    refresh()
end)

service:ListenMessage("game_duanwu_buy_zongzi", function(_, message)
    local reply = Prizes.ResultOf(message)
    if reply.code ~= DONE then return refuse(reply.code) end
    if service.info then service.info.boxCount = reply.boxCount end
    service.Tell(Config.StrFormat("string_duanwu_bought", buying * (service.extra.boxPrice or 0), buying))
    refresh()
end)

-- The page shows the dumpling first; its rewards are the record's, whose credits wait for the popup.
service:ListenReply("game_duanwu_lottery", function(_, record)
    if record.code ~= DONE then return refuse(record.code, "string_duanwu_no_box") end
    if service.info then service.info.boxCount = math.max(0, service.info.boxCount - 1) end
    EventCenter.Trigger("duanwu_drawn", { record.zongziType })
    local rewards = record.rewards
    local caption = Config.StrFormat("string_duanwu_opened", Config.Str("string_duanwu_" .. record.zongziType), 1)
    service:After(service.REVEAL_SECONDS, function() show(rewards, caption) end)
    refresh()
end)

service:ListenReply("game_duanwu_active_reward", function(_, record)
    if record.code ~= DONE then return refuse(record.code) end
    if service.info then service.info.hasGotVipBox = true end
    show(record.rewards)
    refresh()
end)

service:ListenReply("game_duanwu_buy_super_box", function(_, record)
    if record.code ~= DONE then return refuse(record.code, "string_duanwu_super_full") end
    service.extra.superBoxCount = record.superBoxCount
    show(record.rewards)
    -- A super reward puts the player on the list.
    NetSender.SendFishMsg("game", "duanwu_super_reward_list")
    refresh()
end)

service:ListenReply("game_duanwu_super_reward_list", function(_, record)
    service.winners = record.listData
    refresh()
end)

return service
