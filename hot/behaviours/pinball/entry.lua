-- The lobby's pinball button: with pinball balls it asks for the Pro game, whose answer the lobby opens; without, it
-- asks for the plain game of the day.
local Entry = require("frame.behaviour"):Extend()

local PINBALL_BALLS = 3588

function Entry:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(self.OnTouched)
end

function Entry:OnTouched()
    if Bag.GetItemCount(PINBALL_BALLS) > 0 or Ballinko.gameTypePro == 1 then
        NetSender.SendBallInkoHeatProInfo(false)
    else
        NetSender.SendFishMsg("game", "get_pinball_info")
    end
end

return Entry
