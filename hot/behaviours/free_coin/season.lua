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
    window:GetComponent("WarcraftFreeCoinRouletteSetData"):InitData(multiple, base)
end

function Page:OnDrawn(message)
    local result = resultOf(message)
    NetSender.SendWarcraftInfo(false)
    if result.code ~= 0 then return end
    if result.kind == "dice" then openDice(result.num, result.base) else openRoulette(result.num, result.base) end
    EventCenter.Trigger("special_game_music_begin", { MUSIC })
end

-- The season's window pays the spin itself, so the credit that the claim's reply queued is dropped.
function Page:OnRouletteClaimed()
    if ActivityFreeCoin.type ~= ROULETTE then return end
    for _, reward in ipairs(ActivityFreeCoin.rewards) do HandlerPlayerProperty.inst:DropPropertyEvent(reward._evtId) end
    openRoulette(ActivityFreeCoin.factor, ActivityFreeCoin.baseChip)
    NetSender.FreeCoinInfo()
    EventCenter.Trigger("special_game_music_begin", { MUSIC })
end

return Page
