-- The bankrupt offer's button: the time that the offer has left, and its window on a tap.
local PearlBankruptBtn = require("frame.behaviour"):Extend()

function PearlBankruptBtn:Awake()
    self.timeText = self:Find("timeText", "Text")
    self:OnClick("btn", self.OnOpen)
    self:Listen("ZHENZHU_BANKRUPT_GIFTINFO", self.TakeTime)
    self:TakeTime()
    self:Run(function()
        while true do
            self:ShowTime()
            self:Wait(1)
            self.remainTime = math.max(self.remainTime - 1, 0)
        end
    end)
end

function PearlBankruptBtn:TakeTime()
    local offer = PearlGiftData.msgPearBankruptGift
    self.remainTime = offer and offer.countdown or 0
    self:ShowTime()
end

function PearlBankruptBtn:ShowTime()
    local seconds = self.remainTime
    self.timeText.text = string.format("%02d:%02d:%02d", seconds // 3600, seconds // 60 % 60, seconds % 60)
end

function PearlBankruptBtn:OnOpen()
    Audio.PlayEffect("window_show")
    UIPopup.Load("ui_activity_pearlgift", "activity_pearl_bankrupt", true)
end

return PearlBankruptBtn
