-- The treasure hunt's page: the maps held of each kind, bought and dug once or ten times; what the last dig turned up,
-- the finds of higher value aglow; the day's login reward; and the announcement of what others dug up, running along
-- the top. The ranking and the black market are windows of their own.
local Page = require("frame.behaviour"):Extend()

local Hunt = require "services.treasure_hunter"
local amounts = require "frame.amounts"

local KINDS = { "copper", "silver", "gold" }
local FINDS = 10
-- The announcement runs this many units a second, and is asked for again each time it has run through.
local LED_SPEED = 80

local function showCell(cell, name, count)
    cell.active = name ~= nil
    if not name then return end
    local shown = Hunt.Shown(name, count)
    cell:FindDeep("icon"):GetComponent("Image").sprite = shown.sprite
    cell:FindDeep("count"):GetComponent("Text").text = "×" .. amounts.Cell(count)
end

function Page:Awake()
    self.cards = {}
    for _, kind in ipairs(KINDS) do
        local card = self:Find("maps/" .. kind)
        self.cards[kind] = card
        for _, times in ipairs { 1, 10 } do
            self:OnClick(("maps/%s/btnDig%d"):format(kind, times), function() self:Dig(kind, times) end)
            self:OnClick(("maps/%s/btnBuy%d"):format(kind, times), function() self:Buy(kind, times) end)
        end
    end
    self.ledText = self:Find("led/window/text", "Text")
    self.ledWidth = self:Find("led/window").size.x
    self:OnClick("login/btnLogin", function()
        Audio.PlayEffect("common_click")
        Hunt.CollectLogin()
    end)
    self:OnClick("btnRank", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_activity_treasure_hunter", "treasure_hunter_rank", true)
    end)
    self:OnClick("btnMarket", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_activity_treasure_hunter", "treasure_hunter_market", true)
    end)
    self:Listen("treasure_hunter_refresh", self.Show)
    -- The purchases follow the diamonds held.
    self:Listen("diamond_info_change", self.Show)
    self:Listen("treasure_hunter_dug", function(_, args) self:ShowFinds(args[1]) end)
    self:Listen("treasure_hunter_led", self.ShowAnnouncements)
    self:ShowFinds({})
    self:Show()
    self:ShowAnnouncements()
    Hunt.Ask()
    Hunt.AskAnnouncements()
end

function Page:Show()
    local info = Hunt.info
    self:Find("score", "Text").text = Config.StrFormat("string_treasure_hunter_score", info and info.score or 0)
    self:Find("date", "Text").text = info
        and Config.StrFormat("string_treasure_hunter_date", Utils.Timestamp2Date(info.start_time, info.end_time))
        or (Hunt.ended and Config.Str "string_treasure_hunter_ended" or "")
    for kind, card in pairs(self.cards) do
        local map = Hunt.MapData(kind)
        local held = map and map.treasure_map_count or 0
        card:FindDeep("held"):GetComponent("Text").text = Config.StrFormat("string_treasure_hunter_held", held)
        card:FindDeep("points"):GetComponent("Text").text =
            map and Config.StrFormat("string_treasure_hunter_points", map.treasure_map_dig_base) or ""
        card:FindDeep("price"):GetComponent("Text").text =
            Config.StrFormat("string_treasure_hunter_price", Hunt.MapPrice(kind))
        card:FindDeep("btnDig1"):GetComponent("Button").interactable = map ~= nil and held >= map.treasure_map_dig_1
        card:FindDeep("btnDig10"):GetComponent("Button").interactable = map ~= nil and held >= map.treasure_map_dig_10
        for _, count in ipairs { 1, 10 } do
            card:FindDeep("btnBuy" .. count):GetComponent("Button").interactable = Hunt.CanBuy(kind, count)
        end
        card:FindDeep("glow").active = held > 0
    end
    local rewards = info and info.login_rewards or {}
    for i = 1, 2 do
        local reward = rewards[i]
        showCell(self:Find("login/reward" .. i), reward and reward.name, reward and reward.count)
    end
    local checkedIn = Hunt.CheckedIn()
    self:Find("login/btnLogin").active = info ~= nil and not checkedIn
    self:Find("login/collected").active = checkedIn
end

-- What the last dig turned up, one cell a dig.
function Page:ShowFinds(finds)
    for i = 1, FINDS do
        local find = finds[i]
        local cell = self:Find("finds/row/find" .. i)
        showCell(cell, find and find.name, find and find.count)
        cell:FindDeep("higher").active = find ~= nil and find.higher
    end
    self:Find("finds/empty").active = #finds == 0
end

function Page:ShowAnnouncements()
    local lines = {}
    for _, item in ipairs(Hunt.announcements) do
        table.insert(lines, Config.StrFormat("string_treasure_hunter_led_line", item.user_name,
            Hunt.MapName(item.treasure_map_type), Hunt.Shown(item.item_name, 0).name))
    end
    self.ledText.text = #lines > 0 and table.concat(lines, "　　　") or Config.Str "string_treasure_hunter_led_none"
    self.ledTextWidth = self.ledText.preferredWidth
    self.ledX = self.ledWidth
end

-- The announcement runs from right to left; once through, the latest are asked for.
function Page:Update()
    if not self.ledX then return end
    self.ledX = self.ledX - LED_SPEED * Time.delta
    if self.ledX < -self.ledTextWidth then
        self.ledX = self.ledWidth
        Hunt.AskAnnouncements()
    end
    local position = self.ledText.object.localPosition
    self.ledText.object.localPosition = Vec3(self.ledX, position.y, 0)
end

function Page:Dig(kind, times)
    Audio.PlayEffect("common_click")
    local map = Hunt.MapData(kind)
    local need = map and (times == 1 and map.treasure_map_dig_1 or map.treasure_map_dig_10) or times
    if not map or map.treasure_map_count < need then
        Hunt.Tell(Config.Str "string_treasure_hunter_no_maps")
        return
    end
    Hunt.Dig(kind, times)
end

-- Asks first: the price in diamonds is the player's to agree to.
function Page:Buy(kind, count)
    Audio.PlayEffect("common_click")
    local cost = Hunt.MapPrice(kind) * count
    local text = Config.StrFormat("string_treasure_hunter_buy_ask", cost, count, Hunt.MapName(kind))
    MessageBox.Inst:Show(function() Hunt.BuyMap(kind, count) end, nil, text)
end

return Page
