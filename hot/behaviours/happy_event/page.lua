-- The happy event's page: the time left, the player's bonus points and happy score, the random reward and the
-- scratch-off card with their prices, and the exchange list, each entry with its stock, its cost and its button.
local Page = require("frame.behaviour"):Extend()

local Happy = require "services.happy_event"
local Claims = require "frame.claims"

function Page:Awake()
    self.panel = self.object:FindDeep("event")
    self.over = self.object:FindDeep("over")
    self.left = self:Find("left", "Text")
    self.bonus = self:Find("bonus", "Text")
    self.score = self:Find("score", "Text")
    self.drawCost = self:Find("drawCost", "Text")
    self.scratchCost = self:Find("scratchCost", "Text")
    self.goodsList = self.object:FindDeep("goods/viewport/content")
    self:OnClick("btnDraw", function() self:Press(Happy.Draw) end)
    self:OnClick("btnScratch", function() self:Press(Happy.Scratch) end)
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

function Page:ShowLeft()
    self.left.text = Config.StrFormat("string_happy_event_left", Utils.FormatCountdown(Happy.SecondsLeft()))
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
