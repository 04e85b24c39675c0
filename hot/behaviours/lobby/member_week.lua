-- The week card's window: what the card brings at once and each day, its price, and, while it is held, the days left
-- and the reward of the day to claim.
local MemberWeek = require("frame.behaviour"):Extend()

local Claims = require("frame.claims")
local WeekCard = require("services.week_card")

-- The catalogue's first member card is the month card; the week card is the one after it.
local function weekCard()
    return ShopData.memberList[2]
end

function MemberWeek:Awake()
    self.desc = self:Find("desc", "Text")
    self.price = self:Find("price", "Text")
    self.nowText = self:Find("nowText", "Text")
    self.nowCount = self:Find("now/count", "Text")
    self.buyText = self:Find("btnBuy/Text", "Text")
    self.btnBuy = self:Find("btnBuy", "Button")
    self.btnReceive = self:Find("btnReceive", "Button")
    self:OnClick("btnBuy", self.OnBuy)
    self:OnClick("btnReceive", self.OnReceive)
    self:ShowDailyReward()
    self:Listen("week_card_chg", self.Show)
    self:Show()
    -- The days left and the day's claim as they are now, a new day having perhaps begun since the login.
    NetSender.SendHallMsg("user_info")
end

function MemberWeek:ShowDailyReward()
    local cells = self:Find("daily").children
    local rewards = WeekCard.DailyReward()
    for i, cell in ipairs(cells) do Claims.ShowInCell(cell, rewards[i]) end
end

function MemberWeek:Show()
    local card = weekCard()
    self.btnBuy.interactable = card ~= nil
    self.btnReceive.interactable = true
    self.btnReceive.object.active = Me.isWeekMember and Me.weekMemCanCheckin
    self.buyText.text = Config.Str(Me.isWeekMember and "string_xufei" or "string_mashanggoumai")
    if Me.isWeekMember then
        local key = Me.weekMemCanCheckin and "string_member_week_left" or "string_member_week_taken"
        self.desc.text = Config.StrFormat(key, Me.weekMemRemainDays)
    else
        self.desc.text = Config.Str("string_member_week_seven")
    end
    if not card then
        self.price.text = Config.Str("string_member_week_none")
        self.nowText.text, self.nowCount.text = "", ""
        return
    end
    self.price.text = Config.StrFormat("string_member_week_price", card.price)
    self.nowText.text = card.des
    self.nowCount.text = Utils.GetGainNumberStringWithWan(card.number)
end

function MemberWeek:OnBuy()
    local card = weekCard()
    if card then ShopBuy.BuyWeekCard(card.productId, card.price) end
end

-- Once: the answer reopens the way, or the window shows the reward as taken.
function MemberWeek:OnReceive()
    self.btnReceive.interactable = false
    NetSender.SendFishMsg("game", "member_week_reward")
end

return MemberWeek
