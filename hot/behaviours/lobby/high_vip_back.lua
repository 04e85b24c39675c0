-- The welcome back of a high VIP: the seven days and their gifts, today's marked, every day reached and not yet
-- claimed with its own claim button, the days claimed ticked, and the time left of the week.
local HighVipBack = require("frame.behaviour"):Extend()

local Back = require "services.high_vip_back"
local Claims = require "frame.claims"
local countdown = require "frame.countdown"

-- Where a claimed gift flies, above the window's title, and how small it gets there.
local FLY_TO, FLY_SCALE = Vec3(0, 330, 0), 0.3

-- A gift as the game data lists it, as a reward of the kit's cells.
local function rewardOf(gift)
    return gift and { id = gift.itemId, count = gift.itemCount }
end

function HighVipBack:Awake()
    self.left = self:Find("left", "Text")
    self.tip = self:Find("tip", "Text")
    self.days = {}
    for day = 1, Back.DAYS do
        local node = self:Find("day" .. day)
        self.days[day] = {
            node = node,
            over = node:FindDeep("over"),
            today = node:FindDeep("today"),
            state = node:FindDeep("state"):GetComponent("Text"),
            claim = node:FindDeep("btnClaim"):GetComponent("Button"),
        }
        self:OnClick("day" .. day .. "/btnClaim", function() self:Claim(day) end)
    end
    self:Listen("high_vip_refresh", self.Show)
    self:Listen("high_vip_back_fly", self.OnFly)
    self:ShowGifts()
    self:Show()
    -- The days as they are now, a new day having perhaps begun since the login.
    Back.AskStatus()
end

function HighVipBack:ShowGifts()
    for day, view in ipairs(self.days) do
        local gifts = Back.GiftsOf(day)
        Claims.ShowInCell(view.node:FindDeep("gift1"), rewardOf(gifts[1]))
        Claims.ShowInCell(view.node:FindDeep("gift2"), rewardOf(gifts[2]))
    end
end

function HighVipBack:Update()
    local seconds = Back.SecondsLeft()
    if seconds == self.shownSeconds then return end
    self.shownSeconds = seconds
    if not Back.Running() then
        self.left.text = Config.Str "string_high_vip_back_ended"
        -- Once the clock runs out the server has the last word.
        if Me.highVipBack and not self.askedAtEnd then
            self.askedAtEnd = true
            Back.AskStatus()
        end
        return
    end
    self.left.text = Config.StrFormat("string_high_vip_back_left", countdown(seconds))
end

function HighVipBack:Show()
    local running = Back.Running()
    local waiting, claimed = 0, 0
    for day, view in ipairs(self.days) do
        local info = Back.days[day]
        local state = info and info.state or Back.NOT_YET
        local open = running and state == Back.CLAIMABLE
        view.claim.object.active = open
        view.claim.interactable = open
        view.over.active = state == Back.CLAIMED
        view.today.active = running and day == Back.dayIndex
        if state == Back.CLAIMED then
            view.state.text = Config.Str "string_high_vip_back_claimed"
            claimed = claimed + 1
        elseif state == Back.CLAIMABLE then
            view.state.text = ""
            waiting = waiting + 1
        elseif day == Back.dayIndex + 1 then
            view.state.text = Config.Str "string_high_vip_back_tomorrow"
        elseif info and info.target > 0 then
            -- How far the logins of the week have come towards the day.
            view.state.text = Config.StrFormat("string_high_vip_back_progress", info.value, info.target)
        else
            view.state.text = Config.Str "string_high_vip_back_not_yet"
        end
    end
    if not running then
        self.tip.text = Config.Str "string_high_vip_back_ended"
    elseif waiting > 0 then
        self.tip.text = Config.Str "string_high_vip_back_ready"
    elseif claimed == Back.DAYS then
        self.tip.text = Config.Str "string_high_vip_back_all"
    else
        self.tip.text = Config.Str "string_high_vip_back_done"
    end
end

-- Once: the answer opens the way again, or shows the day as claimed.
function HighVipBack:Claim(day)
    Audio.PlayEffect("common_click")
    self.days[day].claim.interactable = false
    Back.Claim(day)
end

-- The claimed day's gifts lift off their cells and fly up out of the window.
function HighVipBack:OnFly(args)
    local view = self.days[args[1]]
    if not view then return end
    for _, name in ipairs { "gift1", "gift2" } do
        local cell = view.node:FindDeep(name)
        if cell and cell.activeInHierarchy then
            local copy = World.Clone(cell, self.object)
            copy.position = cell.position
            GActionManager.Run(copy, GAction.Sequence {
                GAction.Spawn {
                    GAction.MoveTo(Back.FLY_SECONDS, FLY_TO),
                    GAction.ScaleTo(Back.FLY_SECONDS, FLY_SCALE),
                },
                GAction.RemoveSelf(),
            })
        end
    end
end

return HighVipBack
