-- The fortune god's slot machine, a page of the activity centre: three reels, the coin stakes to choose from, the spin,
-- the spins left today, the coins put in and the time left, and beside them the player's recent wins. The server
-- draws and pays each spin; the page turns the reels, stops them one by one on what the spin drew and then shows it.
local Page = require("frame.behaviour"):Extend()

local Slot = require "services.fortune_slot"
local amounts = require "frame.amounts"
local countdown = require "frame.countdown"
local reels = require "frame.reels"

local REELS, SYMBOLS = 3, 6
local TURN_SECONDS, STEP_SECONDS, STOP_SECONDS = 0.9, 0.07, 0.35
local SECONDS_PER_MINUTE, SECONDS_PER_HOUR, SECONDS_PER_DAY = 60, 3600, 86400
-- Three different faces for a spin that won nothing, by the reward's turn.
local MISSES = { { 1, 3, 5 }, { 2, 4, 1 }, { 5, 2, 3 }, { 4, 6, 2 }, { 3, 1, 6 } }

local function symbol(face) return "activity_fortune_slot/symbol" .. face end

-- How long ago a win was, as a player reads it.
local function ago(seconds)
    local past = math.max(0, Utils.GetServerNowTime() // 1000 - seconds)
    if past < SECONDS_PER_MINUTE then return Config.Str("string_fortune_slot_just_now") end
    local unit, key = SECONDS_PER_DAY, "string_fortune_slot_days_ago"
    if past < SECONDS_PER_HOUR then
        unit, key = SECONDS_PER_MINUTE, "string_fortune_slot_minutes_ago"
    elseif past < SECONDS_PER_DAY then
        unit, key = SECONDS_PER_HOUR, "string_fortune_slot_hours_ago"
    end
    return Config.StrFormat(key, past // unit)
end

function Page:Awake()
    self.reels = {}
    for i = 1, REELS do self.reels[i] = self:Find("reel" .. i .. "/symbol", "Image") end
    self.chips = {}
    self.chosen = 1
    for i = 1, 4 do
        local tab = self:Find("chips/chip" .. i)
        self.chips[i] = tab
        tab:GetComponent("Toggle").onValueChanged = self:Bind(function(_, on) if on then self.chosen = i end end)
    end
    self.btnSpin = self:Find("btnSpin", "Button")
    self.winList = self.object:FindDeep("wins/viewport/content")
    self.misses = 0
    self:OnClick("btnSpin", self.Spin)
    self:Listen("fortune_slot_refresh", self.Show)
    self:Listen("fortune_slot_wins", self.ShowWins)
    self:Listen("fortune_slot_spun", function(_, args) self:OnSpun(args[1], args[2]) end)
    self:Listen("fortune_slot_refused", function() self:SetSpinning(false) end)
    self.chips[1]:GetComponent("Toggle").isOn = true
    self:Show()
    self:ShowWins()
    self:Tick()
    Slot.Ask()
end

function Page:Show()
    local info, total = Slot.info, Slot.total
    if info then
        self:Find("date", "Text").text = Utils.Timestamp2Date(info.startTime, info.endTime)
        self:Find("bigPrize/icon", "Image").sprite = symbol(math.min(math.max(info.big_slot_rewardid, 1), SYMBOLS))
        for i, tab in ipairs(self.chips) do
            local chip = info.chips[i]
            tab.active = chip ~= nil
            if chip then tab:FindDeep("Text"):GetComponent("Text").text = amounts.Cell(chip) end
        end
    end
    if total then
        self:Find("spins", "Text").text = Config.StrFormat("string_fortune_slot_spins", total.res.left_slot_count)
        self:Find("charged", "Text").text =
            Config.StrFormat("string_fortune_slot_charged", amounts.Cell(total.res.charged))
        local state = total.res.state
        self:Find("state", "Text").text = state == Slot.OVER and Config.Str("string_fortune_slot_ended") or
            state == Slot.SPENT_TODAY and Config.Str("string_fortune_slot_come_tomorrow") or ""
    end
    self:ShowLeft()
    self:SetSpinning(self.spinning)
end

function Page:ShowLeft()
    self:Find("left", "Text").text =
        Slot.total and Config.StrFormat("string_fortune_slot_left", countdown(Slot.SecondsLeft())) or ""
end

-- The time left, a second at a time.
function Page:Tick()
    self:ShowLeft()
    self:After(1, self.Tick)
end

function Page:ShowWins()
    -- The list that a paid spin brings names its prize: it waits until the reels have stopped on it.
    if self.unshown then
        self.winsWaiting = true
        return
    end
    self.winsWaiting = false
    self.winList:DestroyChildren()
    local wins = Slot.wins or {}
    self:Find("empty").active = #wins == 0
    for i, win in ipairs(wins) do
        local row = World.Clone(self:Find("winRow"), self.winList)
        row.name, row.active = "win" .. i, true
        local item = Config.GetItem(Config.GetItemId(win.name))
        row:Find("icon"):GetComponent("Image").sprite = "icon/" .. item.icon
        row:Find("what"):GetComponent("Text").text = Config.Str(item.itemName) .. "×" .. Utils.FormatNumber(win.count)
        row:Find("when"):GetComponent("Text").text = ago(win.seconds)
    end
end

function Page:Stake()
    local chips = Slot.info and Slot.info.chips or {}
    return chips[self.chosen] or chips[1]
end

function Page:Spin()
    Audio.PlayEffect("common_click")
    local chip = self:Stake()
    if self.spinning or not chip then return end
    self:Find("jackpot").active = false
    self:Find("bigPrize").active = true
    if Me.gold < chip then
        MessageTip.Inst:Show(Config.Str("string_fortune_slot_poor"), 2)
        return
    end
    self:SetSpinning(true)
    Slot.Spin(chip)
end

function Page:SetSpinning(spinning)
    self.spinning = spinning
    local total = Slot.total
    self.btnSpin.interactable = not spinning and total ~= nil and total.res.state == Slot.OPEN
end

-- The faces that the reels stop on: three of the reward's symbol, or three different ones for a spin that won nothing.
function Page:FacesOf(rewardId)
    if rewardId >= 1 and rewardId <= SYMBOLS then return { rewardId, rewardId, rewardId } end
    self.misses = self.misses % #MISSES + 1
    return MISSES[self.misses]
end

-- A spin the server paid: the reels turn and stop one after another, and then the prize is shown, the big one with the
-- jackpot's fanfare. The activity centre keeps the player on the page until then.
function Page:OnSpun(rewardId, gifts)
    self.unshown = { rewardId = rewardId, gifts = gifts }
    EventCenter.Trigger("evt_activity_lock", {})
    local faces = self:FacesOf(rewardId)
    local stops = {}
    for reel, face in ipairs(faces) do stops[reel] = symbol(face) end
    self:Run(function()
        reels.Turn(self, self.reels, function(step, i) return symbol((step + i * 2) % SYMBOLS + 1) end, stops,
            { turn = TURN_SECONDS, step = STEP_SECONDS, stop = STOP_SECONDS })
        self:ShowWon()
    end)
end

-- What the last spin paid, once: when the reels stop, or as the page goes (`leaving`) if it goes before that, when
-- only the popup is shown.
function Page:ShowWon(leaving)
    local won = self.unshown
    if not won then return end
    self.unshown = nil
    EventCenter.Trigger("evt_activity_unlock", {})
    if #won.gifts > 0 and UIPopup.IsReady() then GameReward.ShowReward(won.gifts) end
    if leaving then return end
    if self.winsWaiting then self:ShowWins() end
    self:SetSpinning(false)
    local big = Slot.info ~= nil and won.rewardId == Slot.info.big_slot_rewardid
    self:Find("jackpot").active = big
    if big then Audio.PlayEffect("activity_fortune_slot_jackpot") end
    self:Find("bigPrize").active = not big
    if #won.gifts == 0 then self:Find("state", "Text").text = Config.Str("string_fortune_slot_missed") end
end

function Page:OnDestroy() self:ShowWon(true) end

return Page
