-- The dragon-boat event's page. The server opens the boxes and pays; the page shows the dumpling that came out, the
-- boxes held, the VIP box and the super box as the server last told them, and who won the super reward.
local Page = require("frame.behaviour"):Extend()

local Event = require "services.dragon_boat"
local Claims = require "frame.claims"
local Prizes = require "behaviours.activity.prizes"

local KINDS = { "red_bean", "jujube", "pork", "yolk", "golden" }
local VIP_GIFTS = 3
local TEN = 10
-- How long the dumpling drawn stays on the plate.
local REVEAL_HOLD = 1.6

-- A reward of a reply, { name, count }, as a reward of the kit's cells.
local function cellReward(reward)
    return reward and { id = Config.GetItemId(reward.name), count = reward.count }
end

function Page:Awake()
    self.btnDraw = self:Find("btnDraw", "Button")
    self.btnVip = self:Find("btnVip", "Button")
    self.btnSuper = self:Find("btnSuper", "Button")
    self.reveal = self:Find("reveal")
    self.winnerList = self.object:FindDeep("winners/viewport/content")
    self:OnClick("btnBuyOne", function() self:Buy(1) end)
    self:OnClick("btnBuyTen", function() self:Buy(TEN) end)
    self:OnClick("btnDraw", self.Draw)
    self:OnClick("btnVip", self.TakeVipBox)
    self:OnClick("btnSuper", self.BuySuperBox)
    self:Listen("duanwu_refresh", self.Show)
    self:Listen("duanwu_drawn", function(_, args) self:Reveal(args[1]) end)
    self:Show()
    Event.Ask()
end

function Page:Show()
    local info, extra = Event.info, Event.extra
    self.btnDraw.interactable = info ~= nil and not self.drawing
    if not info then return end
    self:Find("date", "Text").text = Config.StrFormat("string_duanwu_date", Utils.Timestamp2Date(info.startTime, info.endTime))
    self:Find("boxes", "Text").text = Config.StrFormat("string_duanwu_boxes", info.boxCount)
    self:Find("price", "Text").text = Config.StrFormat("string_duanwu_price", extra.boxPrice or 0)
    self:ShowKinds(extra.kinds or {})
    self:ShowVipBox(info, extra)
    self:ShowSuperBox(extra)
    self:ShowWinners()
end

-- Each kind with its prizes under it, a line each, and in its bubble.
function Page:ShowKinds(kinds)
    for i, kind in ipairs(KINDS) do
        local node = self:Find("kind" .. i)
        local rewards = {}
        for _, listed in ipairs(kinds) do
            if listed.type == kind then rewards = listed.reward end
        end
        local lines = {}
        for _, reward in ipairs(rewards) do
            local item = Config.GetItem(Config.GetItemId(reward.name))
            table.insert(lines, Config.Str(item.itemName) .. "×" .. Utils.GetGainNumberStringWithWan(reward.count))
        end
        node:FindDeep("prize"):GetComponent("Text").text = table.concat(lines, "\n")
        local tip = node:GetComponent("ActivityTipsPointer")
        tip.title = Config.Str("string_duanwu_" .. kind)
        tip.desc = Prizes.Text(rewards)
    end
end

function Page:ShowVipBox(info, extra)
    local gifts = extra.vipBox or {}
    for i = 1, VIP_GIFTS do Claims.ShowInCell(self:Find("vipGift" .. i), cellReward(gifts[i])) end
    local least = extra.vipBoxLevel or 1
    local canTake = not info.hasGotVipBox and info.vipLevel >= least and Event.Running()
    self.btnVip.object.active = canTake
    self.btnVip.interactable = canTake
    local state = self:Find("vipState", "Text")
    if info.hasGotVipBox then
        state.text = Config.Str "string_duanwu_vip_taken"
    elseif info.vipLevel < least then
        state.text = Config.StrFormat("string_duanwu_vip_need", least)
    else
        state.text = ""
    end
end

function Page:ShowSuperBox(extra)
    local count, most = extra.superBoxCount or 0, extra.superBoxMost or 0
    self:Find("superCount", "Text").text = Config.StrFormat("string_duanwu_super_count", count, most)
    self.btnSuper.object:FindDeep("Text"):GetComponent("Text").text =
        Config.StrFormat("string_duanwu_super_buy", extra.superBoxPrice or 0)
    self.btnSuper.interactable = count < most and Event.Running()
    local tip = self:Find("superIcon"):GetComponent("ActivityTipsPointer")
    tip.title = Config.Str "string_duanwu_super_box"
    tip.desc = Prizes.Text(extra.superBox) .. "\n" .. Config.Str "string_duanwu_super_hint" .. "：" ..
        Prizes.Text(extra.superReward)
end

function Page:ShowWinners()
    local winners = Event.winners
    self.winnerList:DestroyChildren()
    self:Find("noWinner"):SetActive(#winners == 0)
    for i, winner in ipairs(winners) do
        local row = World.Clone(self:Find("winnerRow"), self.winnerList)
        row.name, row.active = "winner" .. i, true
        Utils.ShowPicture(row:Find("head"):GetComponent("Image"), winner.userIcon, "atlas_head", "fish_head_bottle")
        row:Find("who"):GetComponent("Text").text = winner.userName
        row:Find("levels"):GetComponent("Text").text =
            Config.StrFormat("string_duanwu_winner_levels", winner.vip_level, winner.uLevel)
        -- The month and the day: the year is the event's.
        row:Find("when"):GetComponent("Text").text = winner.rewardDate:sub(6)
    end
end

-- Purchases ask first: the conches are the player's to agree to spend.
function Page:Buy(count)
    Audio.PlayEffect("common_click")
    MessageBox.Inst:Show(function() Event.BuyBoxes(count) end, nil,
        Config.StrFormat("string_duanwu_buy_ask", count * (Event.extra.boxPrice or 0), count))
end

function Page:Draw()
    Audio.PlayEffect("common_click")
    if self.drawing then return end
    if Event.Boxes() < 1 then
        Event.Tell(Config.Str "string_duanwu_no_box")
        return
    end
    self.drawing = true
    self.btnDraw.interactable = false
    Event.Draw()
    -- A refusal brings no dumpling; the button waits no longer than a reveal would.
    self:After(Event.REVEAL_SECONDS, function()
        if not self.revealed then self:EndDraw() end
    end)
end

function Page:EndDraw()
    self.drawing = false
    self.btnDraw.interactable = Event.info ~= nil
end

-- The dumpling drawn pops out over the plate, says its name, and goes.
function Page:Reveal(kind)
    self.revealed = true
    self.reveal:SetActive(true)
    local icon = self.reveal:FindDeep("icon")
    icon:GetComponent("Image").sprite = Asset.LoadSprite("atlas_activity_dragon_boat", "zongzi_" .. kind)
    self.reveal:FindDeep("text"):GetComponent("Text").text =
        Config.StrFormat("string_duanwu_drawn", Config.Str("string_duanwu_" .. kind))
    icon.localScale = Vec3(0.2, 0.2, 1)
    GActionManager.Run(icon, GAction.Sequence { GAction.ScaleTo(0.25, 1.2), GAction.ScaleTo(0.12, 1) })
    Audio.PlayEffect("reward")
    self:After(REVEAL_HOLD, function()
        self.revealed = false
        self.reveal:SetActive(false)
        self:EndDraw()
    end)
end

function Page:TakeVipBox()
    Audio.PlayEffect("common_click")
    self.btnVip.interactable = false
    Event.TakeVipBox()
end

function Page:BuySuperBox()
    Audio.PlayEffect("common_click")
    MessageBox.Inst:Show(function()
        self.btnSuper.interactable = false
        Event.BuySuperBox()
    end, nil, Config.StrFormat("string_duanwu_super_ask", Event.extra.superBoxPrice or 0))
end

return Page
