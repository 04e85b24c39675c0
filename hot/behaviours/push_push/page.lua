-- The round around the penguin's push: the cells' prizes, the paid start, and the prize of the cell where it stops.
-- The program slides the penguin and forecasts the cell; the server steps the same slide from the flick's power and
-- pays the cell that it finds, which is what the player is shown.
local Page = require("frame.behaviour"):Extend()

local CELLS = 15
local GOLD = 101
-- Seconds of the count of a round's gold and of its flash, before the reward window comes.
local COUNT_SECONDS = 1.8
-- The stand-in's answers to a start.
local STARTED, USED_UP = 0, 2

local Prizes = require("behaviours.activity.prizes")
local prizeText, resultOf = Prizes.Text, Prizes.ResultOf

function Page:Awake()
    self.game = self:Find("lane", "PushPushMove")
    self.role = self.object:FindDeep("role")
    self.hint = self.object:FindDeep("hint")
    self.result = self:Find("result", "Text")
    self.cost = self:Find("cost", "Text")
    self.won = self:Find("won", "GameEffectRollingNumberPushPushMultiple")
    self.start = self.object:FindDeep("btnStart")
    self.start:GetComponent("Button").onClick = self:Bind(self.OnStart)
    self:ListenMessage("game_push_push_info", self.OnInfo)
    self:ListenMessage("game_push_push_start_game", self.OnStarted)
    self:ListenMessage("game_push_push_end_game", self.OnEnded)
    self:Listen("evt_push_push_move_begin", self.OnPushed)
    self:Listen("evt_push_push_move_end", self.OnStopped)
    NetSender.SendFishMsg("game", "push_push_info")
end

function Page:ShowCost(info)
    self.cost.text = Config.StrFormat("string_push_push_cost", Utils.FormatNumber(info.cost or 0), info.left or 0)
end

function Page:OnInfo(message)
    local info = resultOf(message)
    self:ShowCost(info)
    local root = self.object:FindDeep("stoneRoot")
    for i = 1, math.min(CELLS, #(info.cells or {})) do
        root:FindDeep("stone" .. (i - 1)):FindDeep("prize"):GetComponent("Text").text = prizeText(info.cells[i])
    end
end

function Page:OnStart()
    Audio.PlayEffect("common_click")
    if self.game.isMoveing or not self.game.isEnding then return end
    self.start:GetComponent("Button").interactable = false
    NetSender.SendFishMsg("game", "push_push_start_game")
end

function Page:OnStarted(message)
    local reply = resultOf(message)
    self.start:GetComponent("Button").interactable = true
    self:ShowCost(reply)
    if reply.code ~= STARTED then
        MessageTip.Inst:Show(Config.Str(reply.code == USED_UP and "string_push_push_used_up" or "string_push_push_poor"), 2)
        return
    end
    -- Each round pushes from the start.
    local at = self.role.localPosition
    self.role.localPosition = Vec3(at.x, at.y, 0)
    self.game:InitGame()
    self.game.allowGame = true
    self.game.isEnding = false
    self.start:SetActive(false)
    self.won.object:SetActive(false)
    self.hint:SetActive(true)
    self.result.text = Config.Str("string_push_push_swipe")
end

function Page:OnPushed()
    self.hint:SetActive(false)
    self.result.text = Config.Str("string_push_push_sliding")
end

function Page:OnStopped()
    self.game.allowGame = false
    NetSender.SendFishMsg("game", "push_push_end_game", { "power", self.game.power })
end

function Page:OnEnded(message)
    local reply = resultOf(message)
    self.start:SetActive(true)
    if reply.code ~= 0 then
        self.result.text = Config.Str("string_push_push_ready")
        return
    end
    self.result.text = Config.StrFormat("string_push_push_result", reply.cell + 1, prizeText(reply.rewards))
    local gold = 0
    for _, reward in ipairs(reply.rewards or {}) do
        if Config.GetItemId(reward.name) == GOLD then gold = gold + reward.count end
    end
    if gold == 0 then return Prizes.Show(reply.rewards) end
    self:CountUp(gold, self.object:FindDeep("stone" .. reply.cell))
    self:After(COUNT_SECONDS, function() Prizes.Show(reply.rewards) end)
end

function Page:CountUp(gold, cell)
    local won = self.won
    won.object:SetActive(true)
    if cell then won.object.position = cell.position end
    won.text.text = "0"
    won.timer, won.RollingEnd = 0, false
    won:Init(gold)
end

return Page
