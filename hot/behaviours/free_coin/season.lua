-- The season's page: one free draw a day, which the server throws on the die or spins on the roulette. The result
-- opens the season's own window of that game, which the page fills in before its first frame.
local Page = require("frame.behaviour"):Extend()

local Prizes = require("behaviours.activity.prizes")
local resultOf = Prizes.ResultOf

local BUNDLE = "ui_activity_daily_free_coin"
local MUSIC = "activity_free_coin_bgm"

function Page:Awake()
    self.draw = self:Find("btnDraw", "Button")
    self.state = self:Find("state", "Text")
    self:ListenMessage("machine_storm_get_season_card_info", self.OnInfo)
    self:ListenMessage("machine_storm_season_card_daily_free_lottery", self.OnDrawn)
    self.draw.onClick = self:Bind(self.OnDraw)
    self.draw.object:SetActive(false)
    NetSender.SendWarcraftInfo(false)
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

function Page:OnDrawn(message)
    local result = resultOf(message)
    NetSender.SendWarcraftInfo(false)
    if result.code ~= 0 then return end
    if result.kind == "dice" then
        local window = UIPopup.Load(BUNDLE, "dice_season", false)
        window:GetComponent("WarcraftDiceSetData"):Init(result.num, result.base)
    else
        local window = UIPopup.Load(BUNDLE, "roulette_season", false)
        window:GetComponent("WarcraftFreeCoinRouletteSetData"):InitData(result.num, result.base)
    end
    EventCenter.Trigger("special_game_music_begin", { MUSIC })
end

return Page
