-- The round around the jump game: the paid start, the course of crates, and the prizes of the crates reached.
-- The program charges and leaps; the server is given each leap's charge, judges where it lands on the course that it
-- sent, and pays the crates reached in a row when the round ends. What the player is told comes from its answers.
local Page = require("frame.behaviour"):Extend()

local CRATES = 4
-- Where the crates stand until the server sends a round's course.
local PREVIEW_GAP = 0.27
local JUMPER_Y = 0.086
local SEA_Y = -0.3
local SETTLE_SECONDS = 0.15
-- The stand-in's answers to a start.
local STARTED, USED_UP = 0, 2

local Prizes = require("behaviours.activity.prizes")
local prizeText, resultOf = Prizes.Text, Prizes.ResultOf

function Page:Awake()
    self.game = self:Find("stage", "JumpMain")
    self.bar = self:Find("chargeBar", "Slider")
    self.jumper = self.object:FindDeep("jumper")
    self.body = self.object:FindDeep("body")
    self.hint = self.object:FindDeep("hint")
    self.result = self:Find("result", "Text")
    self.cost = self:Find("cost", "Text")
    self.prizes = self:Find("prizes", "Text")
    self.start = self.object:FindDeep("btnStart")
    self.start:GetComponent("Button").onClick = self:Bind(self.OnStart)
    self.crates = {}
    for i = 1, CRATES do
        self.crates[i] = self.object:FindDeep("box" .. (i - 1))
        self.crates[i].localPosition = Vec3(0, 0, PREVIEW_GAP * (i - 1))
    end
    JumpMain.EnableInputState(false)
    JumpMain.LineInputState(true)
    self:ListenMessage("game_jump_jump_info", self.OnInfo)
    self:ListenMessage("game_jump_jump_start_game", self.OnStarted)
    self:ListenMessage("game_jump_jump_leap", self.OnJudged)
    self:Listen("evt_jump_jump_start", self.OnLeapt)
    self:Listen("evt_jump_jump_over", self.OnLanded)
    NetSender.SendFishMsg("game", "jump_jump_info")
end

-- The press hint has done its work once the player holds the stage.
function Page:Update()
    if self.playing and self.game._sliderInput and self.hint.active then self.hint:SetActive(false) end
end

function Page:ShowCost(info)
    self.cost.text = Config.StrFormat("string_jump_cost", Utils.FormatNumber(info.cost or 0), info.left or 0)
end

function Page:OnInfo(message)
    local info = resultOf(message)
    self:ShowCost(info)
    local lines = {}
    for i, prize in ipairs(info.prizes or {}) do
        table.insert(lines, Config.StrFormat("string_jump_prize", i, prizeText(prize)))
    end
    self.prizes.text = table.concat(lines, "\n")
end

function Page:OnStart()
    Audio.PlayEffect("common_click")
    if self.playing then return end
    self.start:GetComponent("Button").interactable = false
    NetSender.SendFishMsg("game", "jump_jump_start_game")
end

function Page:Pad(crate) return self.crates[crate + 1]:FindDeep("pad") end

function Page:OnStarted(message)
    local reply = resultOf(message)
    self.start:GetComponent("Button").interactable = true
    self:ShowCost(reply)
    if reply.code ~= STARTED then
        MessageTip.Inst:Show(Config.Str(reply.code == USED_UP and "string_jump_used_up" or "string_jump_poor"), 2)
        return
    end
    -- Lay the course the server sent, and stand the jumper on the crate that the round has reached.
    self.leaps, self.reached, self.playing = reply.leaps or 3, reply.reached or 0, true
    local z, standAt = 0, 0
    for i, crate in ipairs(self.crates) do
        if i > 1 then z = z + (reply.gaps[i - 1] or 0) end
        if i - 1 == self.reached then standAt = z end
        crate.localPosition = Vec3(0, 0, z)
        self:Pad(i - 1).localScale = Vec3(1, 1, 1)
    end
    Tweens.Kill(self.jumper)
    self.jumper.localPosition = Vec3(0, JUMPER_Y, standAt)
    self.body.localEuler = Vec3(0, 0, 0)
    JumpMain.BoxState(self:Pad(self.reached))
    JumpMain.EnableInputState(true)
    self.start:SetActive(false)
    self.hint:SetActive(true)
    self.result.text = Config.Str("string_jump_hold")
end

function Page:OnLeapt()
    if not self.playing then return end
    self.hint:SetActive(false)
    self.judged, self.down = nil, false
    Audio.PlayEffect("activity_jump_leap")
    self.result.text = Config.Str("string_jump_flying")
    NetSender.SendFishMsg("game", "jump_jump_leap", { "charge", self.bar.value })
end

function Page:OnLanded()
    self.down = true
    self:Settle()
end

function Page:OnJudged(message)
    self.judged = resultOf(message)
    self:Settle()
end

-- Both the landing and the server's judgement are needed before the next leap or the end of the round.
function Page:Settle()
    local reply = self.judged
    if not (self.playing and self.down and reply) then return end
    self.judged = nil
    if reply.code ~= 0 then return self:FinishRound() end
    self.reached = reply.leap
    if reply.landed == 1 then
        Audio.PlayEffect("activity_jump_land")
        -- The server measures each leap from the middle of its crate: the jumper settles there.
        local at = self.jumper.localPosition
        Tweens.LocalMove(self.jumper, Vec3(at.x, at.y, self.crates[self.reached + 1].localPosition.z), SETTLE_SECONDS)
        if reply.over ~= 1 then
            self.result.text = Config.StrFormat("string_jump_landed", self.reached, self.leaps)
            JumpMain.BoxState(self:Pad(self.reached))
            JumpMain.EnableInputState(true)
            return
        end
        self.result.text = Config.StrFormat("string_jump_cleared", prizeText(reply.rewards))
    else
        Audio.PlayEffect("activity_jump_miss")
        local at = self.jumper.localPosition
        Tweens.LocalMove(self.jumper, Vec3(at.x, SEA_Y, at.z), 0.45)
        self.result.text = self.reached > 0
                and Config.StrFormat("string_jump_missed", self.reached, prizeText(reply.rewards))
            or Config.Str("string_jump_missed_none")
    end
    self:FinishRound(reply.rewards)
end

function Page:FinishRound(rewards)
    self.playing = false
    JumpMain.EnableInputState(false)
    self.start:SetActive(true)
    Prizes.Show(rewards)
end

return Page
