-- The money tree's page. The server takes the donations, pays their rewards, scores the week and keeps its
-- exchanges; the page shows the week's figures, the three ways to water the tree and, beside them, the week's
-- ranking, the exchanges of the week's score and the weeks before.
local Page = require("frame.behaviour"):Extend()

local Claims = require("frame.claims")
local countdown = require("frame.countdown")

local DONE = 0
-- The player's own rows stand out in gold.
local OWN = Color(1, 0.84, 0.3, 1)
local LOCKED, READY, TAKEN = 0, 1, 2   -- an exchange's states
local OFFERS = 4
-- What a refusal says, by its code and then by the request.
local REFUSALS = {
    [1] = "string_money_tree_closed", [3] = "string_money_tree_none_left", [4] = "string_money_tree_not_reached",
    [5] = "string_money_tree_already", [6] = "string_money_tree_closed",
}
local POOR = { mt_donate_money = "string_money_tree_poor", mt_donate_material = "string_money_tree_no_crystal" }
local PAGES = { tabRanking = "ranking", tabExchange = "exchange", tabPast = "past" }

-- "yyyyMMdd" as "yyyy.MM.dd".
local function dateOf(id)
    local text = tostring(id)
    return ("%s.%s.%s"):format(text:sub(1, 4), text:sub(5, 6), text:sub(7, 8))
end

function Page:Awake()
    self.rankList = self.object:FindDeep("ranks/viewport/content")
    self.pastList = self.object:FindDeep("pastRanks/viewport/content")
    self.buttons = {
        mt_donate_material_free = self:Find("btnFree", "Button"),
        mt_donate_money = self:Find("btnCoins", "Button"),
        mt_donate_material = self:Find("btnMaterial", "Button"),
    }
    self.offers = {}
    for i = 1, OFFERS do
        self.offers[i] = self.object:FindDeep("offer" .. i)
        self:OnClick("offer" .. i .. "/btnTake", function() self:Take(i) end)
    end
    self.weeks, self.week = {}, 1
    self:OnClick("btnFree", function() self:Donate("mt_donate_material_free") end)
    self:OnClick("btnCoins", self.DonateCoins)
    self:OnClick("btnMaterial", function() self:Donate("mt_donate_material") end)
    self:OnClick("btnOlder", function() self:Turn(1) end)
    self:OnClick("btnNewer", function() self:Turn(-1) end)
    for name, shown in pairs(PAGES) do
        self:Find("side/tabs/" .. name, "Toggle").onValueChanged = self:Bind(function(_, on)
            if not on then return end
            Audio.PlayEffect("common_click")
            for _, page in pairs(PAGES) do self:Find("side/" .. page):SetActive(page == shown) end
        end)
    end

    self:ListenReply("game_mt_get_total", self.OnTotal)
    self:ListenReply("game_mt_donate_money", function(_, record) self:OnRewards("mt_donate_money", record) end)
    self:ListenReply("game_mt_donate_material", function(_, record) self:OnGifts("mt_donate_material", record) end)
    self:ListenReply("game_mt_donate_material_free",
        function(_, record) self:OnGifts("mt_donate_material_free", record) end)
    self:ListenReply("game_mt_huanqu_list", self.OnExchanges)
    self:Listen("lottery_reward_ani_finish", self.OnPopupsGone)
    self:ListenReply("game_mt_huanqu", function(_, record) self:OnRewards("mt_huanqu", record) end)
    self:ListenReply("game_mt_get_pastrank", self.OnPast)
    self:Ask()
    NetSender.SendFishMsg("game", "mt_get_pastrank")
end

function Page:Ask()
    NetSender.SendFishMsg("game", "mt_get_total")
    NetSender.SendFishMsg("game", "mt_huanqu_list")
end

-- The week's figures, the donations left today and the top list.
function Page:OnTotal(record)
    local res = record.res
    self:Find("week", "Text").text =
        Config.StrFormat("string_money_tree_week", res.donated_times, Utils.FormatNumber(res.donated_values))
    local rank = res.self_rank > 0 and Config.StrFormat("string_money_tree_place", res.self_rank) or Config.Str("string_money_tree_unranked")
    self:Find("rank", "Text").text = Config.StrFormat("string_money_tree_rank", rank)
    self.nextAt = res.nextTs
    self:ShowButton("mt_donate_material_free", res.free_flag == 1, "freeTerms",
        Config.Str(res.free_flag == 1 and "string_money_tree_free_terms" or "string_money_tree_free_used"))
    self:ShowButton("mt_donate_money", res.left_donate_money_times > 0, "coinTerms",
        Config.Str("string_money_tree_coins_price") .. "\n" ..
        Config.StrFormat("string_money_tree_times_left", res.left_donate_money_times))
    self:ShowButton("mt_donate_material", res.left_donate_times > 0, "materialTerms",
        Config.Str("string_money_tree_material_price") .. "\n" ..
        Config.StrFormat("string_money_tree_times_left", res.left_donate_times))

    self.rankList:DestroyChildren()
    local rows = 0
    for i, row in ipairs(res.ranks) do
        rows = i
        local shown = self:AddRow(self.rankList, "rank" .. i, row.rank, row.name, row.score)
        if row.uid == Me.userId then shown:Find("who"):GetComponent("Text").color = OWN end
    end
    self:Find("side/ranking/empty"):SetActive(rows == 0)
end

function Page:ShowButton(action, open, terms, text)
    self.buttons[action].interactable = open
    self:Find(terms, "Text").text = text
end

function Page:AddRow(list, name, place, who, score)
    local row = World.Clone(self:Find("rankRow"), list)
    row.name, row.active = name, true
    row:Find("place"):GetComponent("Text").text = tostring(place)
    row:Find("who"):GetComponent("Text").text = who
    row:Find("score"):GetComponent("Text").text = Utils.FormatNumber(score)
    return row
end

function Page:Update()
    if not self.nextAt then return end
    local seconds = math.max(0, self.nextAt - Utils.GetServerNowTime() // 1000)
    if seconds == self.shownSeconds then return end
    self.shownSeconds = seconds
    self:Find("left", "Text").text = Config.StrFormat("string_money_tree_left", countdown(seconds))
    -- A new week: its figures start again on the server's side.
    if seconds == 0 then
        self.nextAt = nil
        self:After(2, self.Ask)
    end
end

-- The buttons wait for the server's answer.
function Page:Donate(action)
    Audio.PlayEffect("common_click")
    self.buttons[action].interactable = false
    NetSender.SendFishMsg("game", action)
end

-- Gold is the player's to agree to: the donation asks first, naming its price.
function Page:DonateCoins()
    Audio.PlayEffect("common_click")
    MessageBox.Inst:Show(self:Bind(function() self:Donate("mt_donate_money") end), nil,
        Config.StrFormat("string_money_tree_coins_ask", Config.Str("string_money_tree_coins_price")))
end

local function tellCost()
    MessageTip.Inst:Show(Config.StrFormat("string_money_tree_coins_done", Config.Str("string_money_tree_coins_price")))
end

-- What the gold donation cost, once the popup of what it brought has gone, so that neither covers the other.
function Page:TellCost(afterPopup)
    if afterPopup then self.costUntold = true else tellCost() end
end

function Page:OnPopupsGone()
    if not self.costUntold then return end
    self.costUntold = false
    tellCost()
end

function Page:Refused(action, code)
    MessageTip.Inst:Show(Config.Str(code == 2 and POOR[action] or REFUSALS[code] or "string_money_tree_closed"))
end

-- A coin donation or an exchange: the reply names the rewards by item.
function Page:OnRewards(action, record)
    if record.code ~= DONE then
        self:Refused(action, record.code)
    else
        local gifts = {}
        for id, count in pairs(record.rewards) do table.insert(gifts, MsgGiftItem.New(id, count)) end
        if #gifts > 0 then GameReward.ShowReward(gifts) end
        if action == "mt_donate_money" then self:TellCost(#gifts > 0) end
    end
    self:Ask()
end

-- A material donation, free or not: its rewards came as gifts already on their way to the wallet.
function Page:OnGifts(action, record)
    if record.code ~= DONE then
        self:Refused(action, record.code)
    elseif #record.giftItems > 0 then
        GameReward.ShowReward(record.giftItems)
    end
    self:Ask()
end

-- Each exchange's text is "need|name|count|state".
function Page:OnExchanges(record)
    local offers = {}
    for id, text in pairs(record.inventory) do
        local need, name, count, state = text:match("^(%d+)|([^|]+)|(%d+)|(%d)$")
        if need then
            table.insert(offers, { id = id, need = tonumber(need), item = Config.GetItemId(name),
                count = tonumber(count), state = tonumber(state) })
        end
    end
    table.sort(offers, function(a, b) return a.need < b.need end)
    self.offerIds = {}
    for i, node in ipairs(self.offers) do
        local offer = offers[i]
        node:SetActive(offer ~= nil)
        if offer then
            self.offerIds[i] = offer.id
            Claims.ShowInCell(node:FindDeep("cell"), { id = offer.item, count = offer.count })
            local item = Config.GetItem(offer.item)
            node:FindDeep("prize"):GetComponent("Text").text =
                Config.Str(item.itemName) .. "×" .. Utils.FormatNumber(offer.count)
            node:FindDeep("need"):GetComponent("Text").text = Config.StrFormat("string_money_tree_need", offer.need)
            local take = node:FindDeep("btnTake")
            take:SetActive(offer.state == READY)
            take:GetComponent("Button").interactable = true
            local state = node:FindDeep("state")
            state:SetActive(offer.state ~= READY)
            state:GetComponent("Text").text =
                Config.Str(offer.state == TAKEN and "string_money_tree_taken" or "string_money_tree_locked")
        end
    end
end

function Page:Take(i)
    local id = self.offerIds and self.offerIds[i]
    if not id then return end
    Audio.PlayEffect("common_click")
    self.offers[i]:FindDeep("btnTake"):GetComponent("Button").interactable = false
    NetSender.SendFishMsg("game", "mt_huanqu", { "id", id })
end

-- The weeks before, newest first, one at a time.
function Page:OnPast(record)
    self.weeks = record.res.infoList
    self.week = math.min(self.week, math.max(1, #self.weeks))
    self:ShowWeek()
end

function Page:ShowWeek()
    local week = self.weeks[self.week]
    self:Find("side/past/btnOlder", "Button").interactable = self.week < #self.weeks
    self:Find("side/past/btnNewer", "Button").interactable = self.week > 1
    self:Find("side/past/weekOf", "Text").text =
        week and Config.StrFormat("string_money_tree_week_of", dateOf(week.id)) or ""
    self.pastList:DestroyChildren()
    local rows = 0
    for i, text in ipairs(week and week.ranks or {}) do
        local place, name, score = text:match("^(%d+)|(.*)|(%d+)$")
        if place then
            rows = rows + 1
            self:AddRow(self.pastList, "past" .. i, place, name, tonumber(score))
        end
    end
    self:Find("side/past/pastEmpty"):SetActive(rows == 0)
end

function Page:Turn(step)
    local week = math.max(1, math.min(#self.weeks, self.week + step))
    if week == self.week then return end
    Audio.PlayEffect("common_click")
    self.week = week
    self:ShowWeek()
end

return Page
