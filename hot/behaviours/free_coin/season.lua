-- The season's page: one free draw a day, which the server throws on the die or spins on the roulette, and the
-- season's roulette, whose four pips the day's catches fill. Each result opens the season's own window of that game,
-- which the page fills in before its first frame and which pays it. The season's cards and its ranking open from the
-- page's links.
local Page = require("frame.behaviour"):Extend()

local Prizes = require("behaviours.activity.prizes")
local resultOf = Prizes.ResultOf

local BUNDLE = "ui_activity_daily_free_coin"
local MUSIC = "activity_free_coin_bgm"
local ROULETTE = 3 -- the claim of the free coins' roulette
local GAIN_WIDTH = 9 -- as the season's window writes its sum

function Page:Awake()
    self.draw = self:Find("daily/btnDraw", "Button")
    self.state = self:Find("daily/state", "Text")
    self:ListenMessage("machine_storm_get_season_card_info", self.OnInfo)
    self:ListenMessage("machine_storm_season_card_daily_free_lottery", self.OnDrawn)
    self:Listen("free_coin_reward", self.OnRouletteClaimed)
    self.draw.onClick = self:Bind(self.OnDraw)
    self:OnClick("btnCards", function() UIPopup.Load(BUNDLE, "season_cards", true) end)
    self:OnClick("btnRank", function() UIPopup.Load(BUNDLE, "season_rank", true) end)
    self.draw.object:SetActive(false)
    NetSender.SendWarcraftInfo(false)
    NetSender.FreeCoinInfo()
end

function Page:OnInfo(message)
    local free = resultOf(message).free == 1
    self.draw.object:SetActive(free)
    self.draw.interactable = true
    self.state.text = free and "string_season_free" or "string_season_used"
end

function Page:OnDraw()
    self.draw.interactable = false
    NetSender.SendWarcraftFreeLottery()
end

local function openDice(number, base)
    local window = UIPopup.Load(BUNDLE, "dice_season", false)
    window:GetComponent("WarcraftDiceSetData"):Init(number, base)
end

local function openRoulette(multiple, base)
    local window = UIPopup.Load(BUNDLE, "roulette_season", false)
    local data = window:GetComponent("WarcraftFreeCoinRouletteSetData")
    data:InitData(multiple, base)
    return data
end

function Page:OnDrawn(message)
    local result = resultOf(message)
    NetSender.SendWarcraftInfo(false)
    if result.code ~= 0 then return end
    if result.kind == "dice" then openDice(result.num, result.base) else openRoulette(result.num, result.base) end
    EventCenter.Trigger("special_game_music_begin", { MUSIC })
end

-- The season's window spins the multiple on its base, but the claim may have paid more: a VIP's extra and a bonus
-- item's gold. So the window's sum and its reward are what the claim paid, with a line for the extra, and its own
-- credit gives way to the claim's.
function Page:OnRouletteClaimed()
    if ActivityFreeCoin.type ~= ROULETTE then return end
    local data = openRoulette(ActivityFreeCoin.factor, ActivityFreeCoin.baseChip)
    local paid = 0
    for _, reward in ipairs(ActivityFreeCoin.rewards) do paid = paid + reward._count end
    for _, reward in ipairs(data.msgGiftItems) do HandlerPlayerProperty.inst:DropPropertyEvent(reward._evtId) end
    data.msgGiftItems = ActivityFreeCoin.rewards
    data.totalReward = paid
    data.textGain.text = Utils.MoneyFormat(paid, GAIN_WIDTH)
    local extra = paid - ActivityFreeCoin.factor * ActivityFreeCoin.baseChip
    local line = data.object:FindDeep("bottom/extra")
    line:GetComponent("Text").text = Config.StrFormat("string_free_coin_extra", Utils.FormatNumber(extra))
    line.active = extra > 0
    NetSender.FreeCoinInfo()
    EventCenter.Trigger("special_game_music_begin", { MUSIC })
end

return Page
