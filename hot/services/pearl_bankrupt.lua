-- The pearl event's offer to a bankrupt player: the table's word that the own seat is broke asks for it, and its
-- window opens once the offer that was asked for comes open.
local service = require("frame.scope"):New()

service:Listen("bankrupt", function(_, args)
    EventCenter.Trigger("EVT_TO_SHOW_PEARL_BANKRUPTGIFT", { args[1] })
end)

-- The bankrupt dock marks the offer as to be shown when it hears of it, which is after this listener.
service:Listen("ZHENZHU_BANKRUPT_GIFTINFO", function(self)
    self:After(0, function()
        if not PearlGiftData.showPearGift then return end
        PearlGiftData.showPearGift = false
        PearlGiftData.isOpenBankruptGift = false
        UIPopup.Load("ui_activity_pearlgift", "activity_pearl_bankrupt", true)
    end)
end)
