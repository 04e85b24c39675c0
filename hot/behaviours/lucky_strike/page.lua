-- The lucky strike's page. The server draws the stops and pays them; the page runs the light round the ring to each
-- stop and then shows what they paid. The program's handlers fill the model from the replies, and this page reads it.
local Page = require("frame.behaviour"):Extend()

local CELLS, BOXES = 16, 4
local FREE, ONE, FIVE = 0, 1, 2      -- the draw types
local BUY_COUNT = 5
local BOX_LOCKED, BOX_READY, BOX_CLAIMED = 0, 1, 2

local Prizes = require("behaviours.activity.prizes")
local amounts = require "frame.amounts"
local resultOf = Prizes.ResultOf

function Page:Awake()
    self.flash = self:Find("board", "LoopFlash")
    self.cells = {}
    for i = 1, CELLS do self.cells[i] = self.object:FindDeep("cell" .. i) end
    self.boxes = {}
    for i = 1, BOXES do self.boxes[i] = self.object:FindDeep("box" .. i) end
    self.rankList = self.object:FindDeep("ranks/viewport/content")
    self.btnOne = self:Find("btnOne", "Button")
    self.btnFive = self:Find("btnFive", "Button")
    self.eggs, self.price, self.score, self.boxStates = 0, 0, 0, {}
    self:OnClick("btnOne", function() self:Draw(self.canFree and FREE or ONE, 1) end)
    self:OnClick("btnFive", function() self:Draw(FIVE, 5) end)
    self:OnClick("btnBuy", self.Buy)
    for i, box in ipairs(self.boxes) do
        box:GetComponent("Button").onClick = self:Bind(function() self:Claim(i) end)
    end

    self:ListenReply("game_second_anniversary_lottery_info", function(_, record) Handler.OnMsgLuckyStrikeInfo(record) end)
    self:ListenMessage("game_second_anniversary_lottery_info", self.OnCounts)
    self:ListenReply("game_second_anniversary_lottery_ranking", function(_, record) Handler.OnMsgLuckyStrikeRank(record) end)
    self:ListenReply("game_second_anniversary_lottery_reward", function(_, record) Handler.OnMsgLuckyStrikeReward(record) end)
    self:ListenMessage("game_second_anniversary_lottery_reward", self.OnDrawCounts)
    self:ListenReply("game_second_anniversary_buy_egg", function(_, record) Handler.OnMsgBuyFishCoin(record) end)
    self:ListenMessage("game_second_anniversary_lottery_lock_box_reward", self.OnBoxClaimed)
    self:Listen("refresh_activity_info", self.OnInfo)
    self:Listen("lottery_rank_info", self.OnRanking)
    self:Listen("refresh_lottery_resutl", function(_, args) self:OnDrawn(args[1]) end)
    self:Listen("lottery_buy_egg", function(_, args) self:SetEggs(args[1]) end)
    self:Ask()
end

function Page:Ask()
    NetSender.SendFishMsg("game", "second_anniversary_lottery_info")
    NetSender.SendFishMsg("game", "second_anniversary_lottery_ranking")
end

-- The model's side of the information: the period, the free draw and the ladder.
function Page:OnInfo()
    self:Find("date", "Text").text = ActivityLuckyStrike.actDate
    self.canFree, self.freeLeft = ActivityLuckyStrike.canFreeDraw, ActivityLuckyStrike.waitSecond
    self:ShowFree()
    for i, box in ipairs(self.boxes) do
        local prize = ActivityLuckyStrike.items[i]
        box:SetActive(prize ~= nil)
        if prize then
            local tip = box:GetComponent("ActivityTipsPointer")
            tip.title = prize.title .. "：" .. prize.name .. "×" .. Utils.FormatNumber(prize.count)
            tip.desc = prize.desc
        end
    end
    self:ShowBoxes()
end

-- The page's own figures of the information: the ring's prizes, the crystals held, the points and the boxes.
function Page:OnCounts(message)
    local info = resultOf(message).activity_info or {}
    local counts = info.lottery_count_info or {}
    self:SetEggs(counts.egg_count or 0)
    self.price = counts.egg_price or 0
    self.score = counts.score or 0
    self.points = {}
    for i, tier in ipairs(info.lottery_rewards_info or {}) do self.points[i] = tier.points end
    self.boxStates = info.box_states or {}
    self:Find("score", "Text").text = Config.StrFormat("string_lucky_strike_score", self.score)
    self:Find("price", "Text").text = Config.StrFormat("string_lucky_strike_price", self.price)
    for i, cell in ipairs(self.cells) do self:ShowCell(cell, (info.board or {})[i]) end
    self:ShowBoxes()
end

function Page:ShowCell(cell, prize)
    local icon, count = cell:FindDeep("icon"):GetComponent("Image"), cell:FindDeep("count"):GetComponent("Text")
    local tip = cell:GetComponent("ActivityTipsPointer")
    if not prize or not prize.name then
        icon.sprite, count.text, tip.title, tip.desc = nil, "", "", ""
        return
    end
    local item = Config.GetItem(Config.GetItemId(prize.name))
    icon.sprite = "icon/" .. item.icon
    count.text = "×" .. amounts.Cell(prize.count)
    tip.title = Config.Str(item.itemName) .. "×" .. Utils.FormatNumber(prize.count)
    tip.desc = Config.Str(item.itemDesc)
end

function Page:ShowBoxes()
    for i, box in ipairs(self.boxes) do
        local state = self.boxStates[i] or BOX_LOCKED
        box:FindDeep("shut"):SetActive(state ~= BOX_CLAIMED)
        box:FindDeep("opened"):SetActive(state == BOX_CLAIMED)
        box:FindDeep("ready"):SetActive(state == BOX_READY)
        local points = (self.points or {})[i]
        box:FindDeep("points"):GetComponent("Text").text =
            points and Config.StrFormat("string_lucky_strike_box_points", points) or ""
    end
end

function Page:SetEggs(count)
    self.eggs = count
    self:Find("eggs", "Text").text = Utils.FormatNumber(count)
end

-- The free draw's countdown, a second at a time; at its end the server is asked again.
function Page:ShowFree()
    local free = self:Find("free", "Text")
    local caption = self.btnOne.object:FindDeep("Text"):GetComponent("Text")
    caption.text = self.canFree and "string_lucky_strike_free_one" or "string_lucky_strike_one"
    if self.canFree then
        free.text = "string_lucky_strike_free_now"
        return
    end
    free.text = Config.StrFormat("string_lucky_strike_free_in", Utils.FormatCountdown(self.freeLeft or 0))
    local shown = self.freeLeft
    self:After(1, function()
        if self.freeLeft ~= shown or self.canFree then return end
        self.freeLeft = shown - 1
        if self.freeLeft <= 0 then return self:Ask() end
        self:ShowFree()
    end)
end

-- Every row of the ranking, in a list that scrolls when they outgrow it.
function Page:OnRanking()
    local ranks = ActivityLuckyStrike.ranks
    self.rankList:DestroyChildren()
    for i = 1, math.max(#ranks, 1) do
        local rank = ranks[i]
        local row = World.Clone(self:Find("rankRow"), self.rankList)
        row.name, row.active = "rank" .. i, true
        row:Find("place"):GetComponent("Text").text = rank and tostring(rank.rank) or ""
        row:Find("who"):GetComponent("Text").text = rank and rank.name or Config.Str("string_lucky_strike_no_rank")
        row:Find("points"):GetComponent("Text").text = rank and Utils.FormatNumber(rank.score) or ""
    end
    local mine = ActivityLuckyStrike.myrank
    local place = (mine.rank or 0) > 0 and tostring(mine.rank) or Config.Str("string_lucky_strike_unranked")
    self:Find("mine/text", "Text").text = Config.StrFormat("string_lucky_strike_mine", place, mine.score or 0)
end

function Page:Draw(type, crystals)
    Audio.PlayEffect("common_click")
    if self.drawing then return end
    if type ~= FREE and self.eggs < crystals then
        MessageTip.Inst:Show(Config.Str("string_lucky_strike_poor"))
        return
    end
    self.drawnType = type
    Utils.LuckyStrikeDraw(type)
end

-- A free draw that the server granted is spent: the page stops offering it until the server counts the next one down.
function Page:SpendFree()
    self.canFree = false
    self:Find("free", "Text").text = ""
    self.btnOne.object:FindDeep("Text"):GetComponent("Text").text = "string_lucky_strike_one"
end

-- A draw the server granted: the rewards are taken now, so that the wallet waits for them, and shown once the light
-- has reached the last stop. The activity centre keeps the player on the page until then.
function Page:OnDrawn(record)
    local won = {}
    for _, reward in ipairs(record.res_reward) do
        table.insert(won, MsgGiftItem.New(Config.GetItemId(reward.name), reward.count))
    end
    if self.drawnType == FREE then self:SpendFree() end
    self:SetDrawing(true)
    self.unshown = won
    EventCenter.Trigger("evt_activity_lock", {})
    self.flash:Reset()
    self.flash:Run(record.res_order, self:Bind(function()
        self:SetDrawing(false)
        self:ShowWon()
        self:Ask()
    end))
end

-- What the last draw paid, once: at the light's last stop, or as the page goes if it goes before that. A page that
-- goes with its whole scene shows nothing; the prize reaches the wallet by its credit's time limit all the same.
function Page:ShowWon()
    local won = self.unshown
    if not won then return end
    self.unshown = nil
    EventCenter.Trigger("evt_activity_unlock", {})
    if #won > 0 and UIPopup.IsReady() then GameReward.ShowReward(won) end
end

function Page:OnDestroy() self:ShowWon() end

function Page:OnDrawCounts(message)
    local reply = resultOf(message)
    if reply.res_code == 0 then self:SetEggs(reply.egg_count or self.eggs) end
end

function Page:SetDrawing(drawing)
    self.drawing = drawing
    self.btnOne.interactable = not drawing
    self.btnFive.interactable = not drawing
end

function Page:Buy()
    Audio.PlayEffect("common_click")
    Utils.BuyFishCoin(BUY_COUNT, BUY_COUNT * self.price)
end

function Page:Claim(index)
    local state = self.boxStates[index] or BOX_LOCKED
    if state ~= BOX_READY then return end
    Audio.PlayEffect("common_click")
    Utils.LuckyStrikeBox(index - 1)
end

function Page:OnBoxClaimed(message)
    local reply = resultOf(message)
    if reply.code ~= 0 then return end
    Prizes.Show(reply.rewards)
    self:Ask()
end

return Page
