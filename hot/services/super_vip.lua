-- The super VIP's gift of the day, which the program leaves to the module: the tip at login that it waits, and the
-- answer to its claim.
local service = require("frame.scope"):New()

local GIFT_WAITS = 1
local ALREADY_CLAIMED = 1

-- Whether a gift waits for the player to claim it.
service.waiting = false

service:ListenReply("user_vip_privilege_tip", function(_, tip)
    service.waiting = tip.state == GIFT_WAITS
end)

function service.Claim()
    NetSender.SendHallMsg("user", "get_vip_privilege")
end

service:ListenReply("user_get_vip_privilege", function(_, reply)
    service.waiting = false
    if reply.code == 0 then
        local ids = {}
        for id in pairs(reply.rewards) do table.insert(ids, id) end
        table.sort(ids)
        local items = {}
        for _, id in ipairs(ids) do table.insert(items, MsgGiftItem.New(id, reply.rewards[id])) end
        if #items > 0 then GameReward.ShowReward(items) end
        return
    end
    MessageTip.Inst:Show(Config.Str(reply.code == ALREADY_CLAIMED and "string_jianglibunengchongfuliangqu"
        or "string_super_vip_only"), 2)
end)

return service
