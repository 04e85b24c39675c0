-- The happy event's page: the time left, the player's bonus points and happy score, the random reward and the
-- scratch-off card with their prices, and below them the exchange list, each entry with its stock, its cost and its
-- button, or the shared pool: its round, how full it is, the player's stake and the winners of the past rounds.
local Page = require("frame.behaviour"):Extend()

local Happy = require "services.happy_event"
local Claims = require "frame.claims"
local countdown = require "frame.countdown"

function Page:Awake()
    self.panel = self.object:FindDeep("event")
    self.over = self.object:FindDeep("over")
    self.left = self:Find("left", "Text")
    self.bonus = self:Find("bonus", "Text")
    self.score = self:Find("score", "Text")
    self.drawCost = self:Find("drawCost", "Text")
    self.scratchCost = self:Find("scratchCost", "Text")
    self.goodsList = self.object:FindDeep("goods/viewport/content")
    self.roundList = self.object:FindDeep("rounds/viewport/content")
    self.exchange = self.object:FindDeep("exchange")
    self.pool = self.object:FindDeep("pool")
    self.filled = self:Find("filled", "Slider")
    self.filledText = self:Find("filled/Text", "Text")
    self:OnClick("btnStake", function() self:Press(Happy.Stake) end)
    for name, section in pairs { tabExchange = self.exchange, tabPool = self.pool } do
        self:Find("tabs/" .. name, "Toggle").onValueChanged = self:Bind(function(_, on)
            if not on then return end
            Audio.PlayEffect("common_click")
            self.exchange:SetActive(section == self.exchange)
            self.pool:SetActive(section == self.pool)
            if section == self.pool then Happy.AskPool() end
        end)
    end
    self:OnClick("btnDraw", function() self:Press(Happy.Draw) end)
    self:OnClick("btnScratch", self.BuyCard)
    self:Listen("happy_event_refresh", self.Show)
    self:Run(function()
        while true do
            self:ShowLeft()
            self:Wait(1)
        end
    end)
    self:Show()
    Happy.Ask()
end

function Page:Press(request, ...)
    Audio.PlayEffect("common_click")
    request(...)
end

-- A card costs gold, which is the player's to agree to: it asks first, naming the price.
function Page:BuyCard()
    Audio.PlayEffect("common_click")
    local info = Happy.info
    if not info then return end
    if info.scratchesLeft <= 0 then
        MessageTip.Inst:Show(Config.Str("string_happy_event_no_scratches"), 2)
        return
    end
    MessageBox.Inst:Show(Happy.Scratch, nil,
        Config.StrFormat("string_happy_event_scratch_ask", Utils.FormatNumber(info.scratchCost)))
end

function Page:ShowLeft()
    self.left.text = Config.StrFormat("string_happy_event_left", countdown(Happy.SecondsLeft()))
end

function Page:Show()
    local info = Happy.info
    self.panel.active = info ~= nil and not Happy.ended
    self.over.active = Happy.ended
    if not self.panel.active then return end
    self:ShowLeft()
    self.bonus.text = Utils.FormatNumber(info.bonus)
    local score = Happy.score
    local total = score.catch + score.arena + score.treasure + score.other
    self.score.text = Config.StrFormat("string_happy_event_score", total, score.catch, total - score.catch)
    self.drawCost.text = Config.StrFormat("string_happy_event_draw_cost", info.drawCost)
    self.scratchCost.text = Config.StrFormat("string_happy_event_scratch_cost",
        Utils.GetGainNumberStringWithWan(info.scratchCost), info.scratchesLeft)
    self:ShowGoods(info.goods)
    self:ShowPool(info)
end

function Page:ShowPool(info)
    local pool = Happy.pool
    self:Find("pool/round", "Text").text = Config.StrFormat("string_happy_event_round", pool and pool.round or 1)
    local all = pool and pool.all or 0
    self.filled.value = info.target > 0 and math.min(1, all / info.target) or 0
    self.filledText.text = ("%d/%d"):format(all, info.target)
    self:Find("mine", "Text").text = Config.StrFormat("string_happy_event_mine", pool and pool.mine or 0)
    self:Find("prize", "Text").text = Config.StrFormat("string_happy_event_pool_prize", info.prize)
    self:Find("btnStake/Text", "Text").text = Config.StrFormat("string_happy_event_stake", info.stake)
    self.roundList:DestroyChildren()
    local past = pool and pool.past or {}
    self:Find("noRounds"):SetActive(#past == 0)
    for i, round in ipairs(past) do
        local row = World.Clone(self:Find("roundRow"), self.roundList)
        row.name, row.active = "round" .. i, true
        row:GetComponent("Text").text = Config.StrFormat("string_happy_event_past", round.round, round.winner, round.times)
    end
end

function Page:ShowGoods(list)
    self.goodsList:DestroyChildren()
    for i, goods in ipairs(list) do
        local row = World.Clone(self:Find("goodsRow"), self.goodsList)
        row.name, row.active = "goods" .. i, true
        local id = Config.GetItemId(goods.name)
        -- One of the goods at a time: the cell shows no count.
        Claims.ShowInCell(row:Find("item"), { id = id, count = 1 })
        row:Find("item"):FindDeep("count").active = false
        row:Find("name"):GetComponent("Text").text = Config.Str(Config.GetItem(id).itemName)
        row:Find("stock"):GetComponent("Text").text = Config.StrFormat("string_happy_event_stock", goods.stock)
        row:Find("cost"):GetComponent("Text").text = Config.StrFormat("string_happy_event_cost", goods.cost)
        local button = row:Find("btnBuy"):GetComponent("Button")
        button.interactable = goods.stock > 0
        button.onClick = self:Bind(function() self:Press(Happy.Exchange, i) end)
    end
end

return Page
