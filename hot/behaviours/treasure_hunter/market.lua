-- The treasure hunt's black market: the goods of the offer with their prices in gold, each bought once; the time to
-- the offer's own refresh, and a refresh at once for diamonds.
local Market = require("frame.behaviour"):Extend()

local Hunt = require "services.treasure_hunter"
local amounts = require "frame.amounts"

local SLOTS = 4

function Market:Awake()
    self.refreshIn = self:Find("refreshIn", "Text")
    for i = 1, SLOTS do
        self:OnClick(("goods%d/btnBuy"):format(i), function() self:Buy(i) end)
    end
    self:OnClick("btnRefresh", self.Refresh)
    self:Listen("treasure_hunter_refresh", self.Show)
    self:Show()
    Hunt.Ask()
end

function Market:Show()
    local market = Hunt.market
    local list = market and market.black_market_list or {}
    self.list = list
    for i = 1, SLOTS do
        local node = self:Find("goods/goods" .. i)
        local offered = list[i]
        local goods = offered and Hunt.GoodsOf(offered.black_market_goods_id)
        node.active = goods ~= nil
        if goods then
            local shown = Hunt.Shown(goods.name, goods.count)
            local cell = node:FindDeep("cell")
            cell:FindDeep("icon"):GetComponent("Image").sprite = shown.sprite
            cell:FindDeep("count"):GetComponent("Text").text = "×" .. amounts.Cell(goods.count)
            node:FindDeep("name"):GetComponent("Text").text = shown.name
            node:FindDeep("cost/text"):GetComponent("Text").text = Utils.FormatNumber(offered.black_market_goods_cost)
            local sold = offered.black_market_goods_state == Hunt.SOLD
            node:FindDeep("btnBuy").active = not sold
            node:FindDeep("sold").active = sold
        end
    end
    self:Find("empty"):SetActive(#list == 0)
    self:Find("refreshCost", "Text").text =
        Config.StrFormat("string_treasure_hunter_market_refresh_cost", market and market.black_market_refresh_cost or 0)
    self.shownSeconds = nil
end

-- The countdown to the offer's own refresh; at its end the server draws the next one.
function Market:Update()
    local seconds = Hunt.RefreshSeconds()
    if seconds == self.shownSeconds then return end
    self.shownSeconds = seconds
    self.refreshIn.text = Config.StrFormat("string_treasure_hunter_market_refresh_in", Utils.FormatCountdown(seconds))
    if seconds == 0 and Hunt.market and not self.askedAtEnd then
        self.askedAtEnd = true
        Hunt.Ask()
    elseif seconds > 0 then
        self.askedAtEnd = false
    end
end

function Market:Buy(i)
    Audio.PlayEffect("common_click")
    local offered = self.list[i]
    local goods = offered and Hunt.GoodsOf(offered.black_market_goods_id)
    if not goods then return end
    local shown = Hunt.Shown(goods.name, goods.count)
    MessageBox.Inst:Show(function() Hunt.BuyGoods(offered.black_market_goods_id) end, nil,
        Config.StrFormat("string_treasure_hunter_market_buy_ask", Utils.FormatNumber(offered.black_market_goods_cost),
            shown.name, goods.count))
end

function Market:Refresh()
    Audio.PlayEffect("common_click")
    local cost = Hunt.market and Hunt.market.black_market_refresh_cost or 0
    MessageBox.Inst:Show(function() Hunt.RefreshMarket() end, nil,
        Config.StrFormat("string_treasure_hunter_market_refresh_ask", cost))
end

return Market
