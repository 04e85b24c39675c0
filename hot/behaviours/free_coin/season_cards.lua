-- The season's cards. The server keeps each card's days, level and daily prize; the window shows what it says, asks
-- before spending, and asks again after every answer.
local Cards = require("frame.behaviour"):Extend()

local Prizes = require("behaviours.activity.prizes")
local amounts = require "frame.amounts"
local resultOf = Prizes.ResultOf

local BUNDLE = "ui_activity_daily_free_coin"
local CARDS, PRIZES = 3, 2
local SECONDS_A_DAY, SECONDS_AN_HOUR = 86400, 3600
local DONE, SHORT, NOT_HELD = 0, 2, 3

function Cards:Awake()
    self.cards = {}
    self:ListenMessage("machine_storm_get_season_card_info", self.OnInfo)
    self:ListenMessage("machine_storm_increase_season_card_time", self.OnAnswer)
    self:ListenMessage("machine_storm_upgrade_season_card", self.OnAnswer)
    self:ListenMessage("machine_storm_get_season_card_daily_reward", self.OnClaimed)
    self:OnClick("btnRank", function() UIPopup.Load(BUNDLE, "season_rank", true) end)
    for i = 1, CARDS do
        self:OnClick("card" .. i .. "/btnClaim", function() self:Claim(i) end)
        self:OnClick("card" .. i .. "/buy/btnExtend", function() self:Extend(i) end)
        self:OnClick("card" .. i .. "/buy/btnRaise", function() self:Raise(i) end)
    end
    NetSender.SendWarcraftInfo(false)
end

local function timeLeft(seconds)
    if seconds <= 0 then return Config.Str("string_season_card_none") end
    return Config.StrFormat("string_season_card_left", seconds // SECONDS_A_DAY, seconds % SECONDS_A_DAY // SECONDS_AN_HOUR)
end

function Cards:OnInfo(message)
    local info = resultOf(message)
    self.cards = info.cards or {}
    self:Find("points", "Text").text = Config.StrFormat("string_season_points", Utils.FormatNumber(info.score or 0))
    for i = 1, CARDS do self:ShowCard(i, self.cards[i]) end
end

function Cards:ShowCard(i, card)
    local panel = self:Find("card" .. i)
    panel.active = card ~= nil
    if not card then return end
    local held = card.left > 0
    panel:FindDeep("name"):GetComponent("Text").text = card.name
    panel:FindDeep("level"):GetComponent("Text").text = Config.StrFormat("string_season_card_level", card.level, card.max_level)
    panel:FindDeep("left"):GetComponent("Text").text = timeLeft(card.left)
    for k = 1, PRIZES do
        local cell, prize = panel:FindDeep("prize" .. k), card.daily_reward[k]
        cell.active = prize ~= nil
        if prize then
            local item = Config.GetItem(Config.GetItemId(prize.name))
            cell:FindDeep("icon"):GetComponent("Image").sprite = Asset.LoadSprite("atlas_icon", item.bigIcon)
            cell:FindDeep("count"):GetComponent("Text").text = amounts.Cell(prize.count)
        end
    end
    local claim = panel:FindDeep("btnClaim"):GetComponent("Button")
    claim.interactable = held and card.claimed == 0
    claim.object:FindDeep("Text"):GetComponent("Text").text =
        card.claimed == 1 and "string_season_card_claimed" or "string_season_card_claim"
    panel:FindDeep("btnExtend/Text"):GetComponent("Text").text =
        Config.StrFormat("string_season_card_extend", card.extend_price, card.extend_days)
    local raise = panel:FindDeep("btnRaise"):GetComponent("Button")
    raise.interactable = card.upgrade_price > 0
    raise.object:FindDeep("Text"):GetComponent("Text").text = card.upgrade_price > 0
        and Config.StrFormat("string_season_card_raise", card.upgrade_price) or "string_season_card_top"
end

function Cards:Claim(i)
    local card = self.cards[i]
    if not card then return end
    Audio.PlayEffect("common_click")
    NetSender.SendWarcraftGetReward(card.card_id)
end

function Cards:Extend(i)
    local card = self.cards[i]
    if not card then return end
    Audio.PlayEffect("common_click")
    if HandlerPlayerProperty.inst.conch < card.extend_price then
        return MessageTip.Inst:Show(Config.Str("string_dianquanbuzu"))
    end
    MessageBox.Inst:Show(function() NetSender.SendWarcraftExtendCardTime(card.card_id) end, nil,
        Config.StrFormat("string_season_card_ask_extend", card.extend_price, card.name, card.extend_days))
end

function Cards:Raise(i)
    local card = self.cards[i]
    if not card or card.upgrade_price <= 0 then return end
    Audio.PlayEffect("common_click")
    if card.left <= 0 then return MessageTip.Inst:Show(Config.Str("string_season_card_not_held")) end
    if HandlerPlayerProperty.inst.diamond < card.upgrade_price then
        return MessageTip.Inst:Show(Config.Str("string_season_card_short_diamonds"))
    end
    MessageBox.Inst:Show(function() NetSender.SendWarcraftCardUpgrade(card.card_id) end, nil,
        Config.StrFormat("string_season_card_ask_raise", card.upgrade_price, card.name, card.level + 1))
end

local TELLS = { [SHORT] = "string_dianquanbuzu", [NOT_HELD] = "string_season_card_not_held" }

function Cards:OnAnswer(message)
    local answer = resultOf(message)
    if answer.code ~= DONE and TELLS[answer.code] then MessageTip.Inst:Show(Config.Str(TELLS[answer.code])) end
    NetSender.SendWarcraftInfo(false)
end

function Cards:OnClaimed(message)
    local answer = resultOf(message)
    if answer.code == DONE then Prizes.Show(answer.rewards) end
    self:OnAnswer(message)
end

return Cards
