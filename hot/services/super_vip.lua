-- The super VIP's gift of the day, which the program leaves to the module: the tip at login that it waits, and the
-- answer to its claim.
local service = require("frame.scope"):New()
local Claims = require("frame.claims")

local GIFT_WAITS = 1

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
    Claims.Answer(reply.code, Claims.Sorted(reply.rewards), "string_super_vip_only")
end)

return service
