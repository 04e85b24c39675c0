-- The week card's state, which the program leaves to the module: kept on Me from each user record, and the answer to
-- the claim of its reward of the day.
local service = require("frame.scope"):New()
local Claims = require("frame.claims")

local function changed() EventCenter.Trigger("week_card_chg") end

-- The record is read whole or not at all, so its card is always there.
service:ListenReply("user_info", function(_, record)
    local card = record.udata.weekMemberInfo
    Me.isWeekMember = card.isMember
    Me.weekMemRemainDays = card.remainDays
    Me.weekMemCanCheckin = card.canCheckin
    Me.weekMemIsDiscount = card.isDiscount
    changed()
end)

-- The reward of a day, as the public table lists it, item by item.
function service.DailyReward()
    return Claims.Sorted(Config.WeekMemberReward())
end

service:ListenReply("game_member_week_reward", function(_, reply)
    Me.weekMemCanCheckin = false
    changed()
    Claims.Answer(reply.code, service.DailyReward(), "string_zhoukaguoqi")
end)

return service
