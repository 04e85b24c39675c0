-- The bankrupt offer: the first gift is free; the second, for its diamonds, opens once the first is taken. The server
-- gives each once and says what it gave.
local ActivityPearlBankruptGift = require("frame.behaviour"):Extend()

local Prizes = require("behaviours.activity.prizes")
local GIFTS = 2

function ActivityPearlBankruptGift:Awake()
    self.timeText = self:Find("timeText", "Text")
    self.gifts = {}
    for i = 1, GIFTS do
        local gift = self:Find("gift" .. i)
        self.gifts[i] = gift
        self:OnClick("gift" .. i .. "/btnTake", function() self:OnTake(i) end)
    end
    self:Listen("ZHENZHU_BANKRUPT_GIFTINFO", self.Show)
    self:Listen("ZHENZHU_BANKRUPT_FREE_SUCCESS", self.OnTaken)
    self:Show()
    self:Run(function()
        while true do
            local offer = PearlGiftData.msgPearBankruptGift
            self.remainTime = math.max((self.remainTime or (offer and offer.countdown) or 0) - 1, 0)
            local seconds = self.remainTime
            self.timeText.text = Config.StrFormat("string_shengyushijiang3", seconds // 86400, seconds // 3600 % 24,
                seconds // 60 % 60, seconds % 60)
            self:Wait(1)
        end
    end)
end

function ActivityPearlBankruptGift:Show()
    local offer = PearlGiftData.msgPearBankruptGift
    if not offer or not offer.isOpen then
        EventCenter.Trigger("ZHENZHU_BANKRUPT_FINISH_GIFT")
        return World.Destroy(self.object)
    end
    self.remainTime = offer.countdown
    local list = offer.giftList
    for i = 1, GIFTS do
        local gift, product = self.gifts[i], list[i]
        gift.active = product ~= nil
        if product then self:ShowGift(i, gift, product, list) end
    end
end

function ActivityPearlBankruptGift:ShowGift(i, gift, product, list)
    local taken = product.buy_count >= product.buy_limit
    local locked = i > 1 and list[i - 1].buy_count < list[i - 1].buy_limit
    local names = {}
    for _, item in ipairs(product.list) do table.insert(names, Prizes.Text { item }) end
    local first = product.list[1]
    if first then
        gift:FindDeep("icon"):GetComponent("Image").sprite =
            Asset.LoadSprite("atlas_icon", Config.GetItemBigIcon(first.name), true)
    end
    gift:FindDeep("goods"):GetComponent("Text").text = table.concat(names, "\n")
    gift:FindDeep("effect_guan").active = locked
    gift:FindDeep("effect_kai").active = not locked and not taken
    local button = gift:FindDeep("btnTake")
    button:GetComponent("Button").interactable = not taken and not locked
    local caption = product.exchange_count > 0 and Config.StrFormat("string_pearl_bankrupt_price", product.exchange_count)
        or Config.Str("string_pearl_bankrupt_free")
    button:FindDeep("Text"):GetComponent("Text").text = taken and Config.Str("string_pearl_bankrupt_got") or caption
end

function ActivityPearlBankruptGift:OnTake(i)
    Audio.PlayEffect("common_click")
    local product = PearlGiftData.msgPearBankruptGift.giftList[i]
    NetSender.FinishPearlBkrpFreeGift("game", "peal_present_free_discount_rewards", product.product_id)
end

function ActivityPearlBankruptGift:OnTaken()
    local result = PearlGiftData.msgPearlBankruptFreeGift
    if not result or not result.success then
        MessageTip.Inst:Show(Config.Str("string_pearl_bankrupt_locked"), 2)
        return
    end
    Prizes.Show(result.list)
    NetSender.SendTableMsg("table_call2", "peal_present_discount_gift_info")
end

return ActivityPearlBankruptGift
