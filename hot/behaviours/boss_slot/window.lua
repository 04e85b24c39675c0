-- The boss slot machine's window: three reels that stop on the prize of a spin, ten prizes in a row for ten spins,
-- the table of prizes and the spins left. The server draws and pays; the window shows, and then the reward popup.
local Window = require("frame.behaviour"):Extend()

local Slot = require "services.boss_slot"
local reels = require "frame.reels"

local GOLD, DIAMOND = 101, 102
-- The prizes in the order of the server's reward ids: gold as times the multiple of the cannon that caught the boss.
local PRIZES = {
    { sprite = "icon/icon_gold", item = GOLD, times = 20 },
    { sprite = "icon/icon_gold3", item = GOLD, times = 50 },
    { sprite = "icon/icon_gold5", item = GOLD, times = 120 },
    { sprite = "icon/icon_gold6", item = GOLD, times = 300 },
    { sprite = "icon/icon_diamond3", item = DIAMOND, count = 5 },
    { sprite = "icon/icon_lock", item = 3101, count = 2 },
    { sprite = "icon/icon_frozen", item = 3102, count = 2 },
}
local REELS = 3
local TURN_SECONDS, STEP_SECONDS, STOP_SECONDS = 0.9, 0.07, 0.3
-- How long the prize stands in the machine before the reward popup.
local SHOW_SECONDS = 1

function Window:Awake()
    self.reels = {}
    for i = 1, REELS do self.reels[i] = self:Find("reel" .. i .. "/symbol", "Image") end
    for n, prize in ipairs(PRIZES) do
        self:Find("table/row" .. n .. "/icon", "Image").sprite = prize.sprite
        self:Find("table/row" .. n .. "/what", "Text").text =
            prize.times and Config.StrFormat("string_boss_slot_times", prize.times) or ("×" .. prize.count)
    end
    self.prize = self:Find("prize", "Text")
    self.btnOnce, self.btnTen = self:Find("btnOnce", "Button"), self:Find("btnTen", "Button")
    self:OnClick("btnOnce", function() self:Spin(Slot.SpinOnce) end)
    self:OnClick("btnTen", function() self:Spin(Slot.SpinTen) end)
    self:Listen("boss_slot_refresh", self.Show)
    self:Listen("boss_slot_spun", function(_, args) self:OnSpun(args[1], args[2]) end)
    self:Listen("boss_slot_spun_ten", function(_, args) self:OnSpunTen(args[1]) end)
    self:Listen("boss_slot_refused", function() self:SetSpinning(false) end)
    self:Show()
    Slot.Ask()
end

function Window:Show()
    self:Find("left", "Text").text = Slot.left > 0 and Config.StrFormat("string_boss_slot_left", Slot.left)
        or Config.Str("string_boss_slot_no_spins")
    self:SetSpinning(self.spinning)
end

function Window:SetSpinning(spinning)
    self.spinning = spinning
    self.btnOnce.interactable = not spinning and Slot.left > 0
    self.btnTen.interactable = not spinning and Slot.left >= Slot.TEN
end

function Window:Spin(send)
    Audio.PlayEffect("common_click")
    if self.spinning then return end
    self:SetSpinning(true)
    self:Find("won").active = false
    self:Find("tenResults").active = false
    for _, reel in ipairs(self.reels) do reel.object.parent.active = true end
    self.prize.text = ""
    send()
end

local function describe(gifts)
    local parts = {}
    for _, gift in ipairs(gifts) do
        local item = Config.GetItem(gift._id)
        table.insert(parts, (item and Config.Str(item.itemName) or "") .. "×" .. Utils.FormatNumber(gift._count))
    end
    return table.concat(parts, "  ")
end

-- The reels turn, stop one after another on the prize's symbol, and then the prize is shown.
function Window:OnSpun(rewardId, gifts)
    local prize = PRIZES[rewardId + 1] or PRIZES[1]
    self.unshown = gifts
    self:Run(function()
        local timing = { turn = TURN_SECONDS, step = STEP_SECONDS, stop = STOP_SECONDS }
        reels.Turn(self, self.reels, function(step, i) return PRIZES[(step + i * 3) % #PRIZES + 1].sprite end,
            { prize.sprite, prize.sprite, prize.sprite }, timing)
        self:Find("won").active = true
        self.prize.text = Config.StrFormat("string_boss_slot_won", describe(gifts))
        Audio.PlayEffect("reward")
        self:Wait(SHOW_SECONDS)
        self:ShowWon()
    end)
end

-- Ten prizes come out one after another in the reels' place.
function Window:OnSpunTen(gifts)
    self.unshown = gifts
    for _, reel in ipairs(self.reels) do reel.object.parent.active = false end
    local results = self:Find("tenResults")
    local cells = self.object:FindDeep("tenResults/cells")
    cells:DestroyChildren()
    results.active = true
    self:Run(function()
        for i, gift in ipairs(gifts) do
            local cell = World.Clone(self:Find("resultCell"), cells)
            cell.name, cell.active = "result" .. i, true
            local item = Config.GetItem(gift._id)
            cell:FindDeep("icon"):GetComponent("Image").sprite = "icon/" .. (item and item.icon or "icon_gold")
            cell:FindDeep("count"):GetComponent("Text").text = Utils.GetGainNumberStringWithWan(gift._count)
            Audio.PlayEffect("activity_fortune_slot_stop")
            self:Wait(STEP_SECONDS * 2)
        end
        self:Wait(SHOW_SECONDS)
        self:ShowWon()
    end)
end

-- What the last spin paid, once: when it has been shown, or as the window goes before that.
function Window:ShowWon()
    local gifts = self.unshown
    if not gifts then return end
    self.unshown = nil
    if #gifts > 0 and UIPopup.IsReady() then GameReward.ShowReward(gifts) end
    if IsAlive(self.object) then self:SetSpinning(false) end
end

function Window:OnDestroy() self:ShowWon() end

return Window
