-- The week card's state, which the program leaves to the module: kept on Me from each user record, and the answer to
-- the claim of its reward of the day.
local service = require("frame.scope"):New()

local ALREADY_CLAIMED = 1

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
    local rewards = {}
    for id, count in pairs(Config.WeekMemberReward()) do table.insert(rewards, { id = id, count = count }) end
    table.sort(rewards, function(a, b) return a.id < b.id end)
    return rewards
end

service:ListenReply("game_member_week_reward", function(_, reply)
    Me.weekMemCanCheckin = false
    changed()
    if reply.code == 0 then
        local items = {}
        for _, reward in ipairs(service.DailyReward()) do
            table.insert(items, MsgGiftItem.New(reward.id, reward.count))
        end
        if #items > 0 then GameReward.ShowReward(items) end
        return
    end
    MessageTip.Inst:Show(Config.Str(reply.code == ALREADY_CLAIMED and "string_jianglibunengchongfuliangqu"
        or "string_zhoukaguoqi"), 2)
end)

return service
