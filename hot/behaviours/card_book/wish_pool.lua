-- The wish pool's window: the coins and their purchase, the energy and what it composes, the board of prizes with
-- the cells of the last draw lit, the wish named by stepping through the running season's cards and its counter, the
-- week's draws, time left and rewards, and the draws of one and of ten.
local Window = require("frame.behaviour"):Extend()

local Book = require "services.card_book"
local Pool = require "services.wish_pool"
local Claims = require "frame.claims"
local Board = require "behaviours.card_book.board"

local CELLS, WEEK_REWARDS = 8, 3
local COINS_BOUGHT = 10
local SECONDS_PER_DAY, SECONDS_PER_HOUR = 86400, 3600

local function countdown(seconds)
    local rest = seconds % SECONDS_PER_DAY
    return ("%d天%02d:%02d:%02d"):format(seconds // SECONDS_PER_DAY, rest // SECONDS_PER_HOUR,
        rest % SECONDS_PER_HOUR // 60, rest % 60)
end

-- The first prize of a list of { name, count }, as a reward of the kit's cells.
local function first(rewards)
    local reward = rewards and rewards[1]
    return reward and { id = Config.GetItemId(reward.name), count = reward.count }
end

function Window:Awake()
    self.coins = self:Find("coins", "Text")
    self.energy = self:Find("energy", "Text")
    self.chosenText = self:Find("wish/chosen", "Text")
    self.wishState = self:Find("wish/state", "Text")
    self.weekCount = self:Find("week/count", "Text")
    self.weekLeft = self:Find("week/left", "Text")
    self.choice = 1
    self:OnClick("btnBuy", self.Buy)
    self:OnClick("btnCompose", function()
        Audio.PlayEffect("common_click")
        Pool.Compose()
    end)
    self:OnClick("wish/btnPrev", function() self:Step(-1) end)
    self:OnClick("wish/btnNext", function() self:Step(1) end)
    self:OnClick("wish/btnWish", function()
        Audio.PlayEffect("common_click")
        Pool.Ask(self:Chosen())
    end)
    for r = 1, WEEK_REWARDS do
        self:OnClick(("week/reward%d/btnClaim"):format(r), function()
            Audio.PlayEffect("common_click")
            Pool.ClaimWeek(r)
        end)
    end
    self:OnClick("draws/btnDraw1", function() self:Draw(1) end)
    self:OnClick("draws/btnDraw10", function() self:Draw(10) end)
    self:Listen("wish_pool_refresh", self.Show)
    self:Listen("wish_pool_drawn", self.OnDrawn)
    self:Show()
    Pool.Ask()
end

-- The running season's cards, in the book's order.
function Window:Cards()
    local cards, season = {}, Book.CurrentSeason()
    for group = 1, Book.GROUPS do
        for place = 1, Book.CARDS_IN_GROUP do table.insert(cards, Book.CardId(season, group, place)) end
    end
    return cards
end

function Window:Chosen() return self:Cards()[self.choice] end

function Window:Step(by)
    Audio.PlayEffect("common_click")
    local count = #self:Cards()
    self.choice = (self.choice - 1 + by) % count + 1
    self:ShowChoice()
end

function Window:ShowChoice()
    local card = self:Chosen()
    self.chosenText.text = card and Book.CardName(card) or ""
end

function Window:Update()
    local seconds = Pool.SecondsLeft()
    if seconds == self.shownSeconds then return end
    self.shownSeconds = seconds
    self.weekLeft.text = Config.StrFormat("string_wish_pool_week_left", countdown(seconds))
end

function Window:Show()
    local state, extra = Pool.state, Pool.extra or {}
    if not state then return end
    self.coins.text = Config.StrFormat("string_wish_pool_coins", state.wishCoinCount)
    self.energy.text = Config.StrFormat("string_wish_pool_energy", state.lotteryEnergy, extra.compose_energy or 0)
    self:Find("btnCompose", "Button").interactable = state.lotteryEnergy >= (extra.compose_energy or 0)
    for i = 1, CELLS do
        local node, prize = self:Find("board/cell" .. i), (extra.board or {})[i]
        node.active = prize ~= nil
        if prize then
            local isCard = #prize == 0
            Claims.ShowInCell(node:FindDeep("prize"), first(prize))
            node:FindDeep("card").active = isCard
            node:FindDeep("caption"):GetComponent("Text").text = isCard and Config.Str("string_wish_pool_card") or ""
        end
    end
    if state.specifyCardId ~= 0 then
        if not self.choiceTaken then
            for i, card in ipairs(self:Cards()) do
                if card == state.specifyCardId then self.choice = i end
            end
            self.choiceTaken = true
        end
        self.wishState.text = Config.StrFormat(
            state.specifyCardOwned and "string_wish_pool_wished_owned" or "string_wish_pool_wished",
            Book.CardName(state.specifyCardId), state.specifyCardCounter, extra.wish_every or 0)
    else
        self.wishState.text = Config.Str "string_wish_pool_no_wish"
    end
    self:ShowChoice()
    self.weekCount.text = Config.StrFormat("string_wish_pool_week_count", state.weekLotteryCount)
    local states = state.weekLotteryRewardStates or {}
    for r = 1, WEEK_REWARDS do
        local node, reward = self:Find("week/reward" .. r), (extra.week_rewards or {})[r]
        node.active = reward ~= nil
        if reward then
            local got = states[r] or Pool.COLLECTING
            Claims.ShowInCell(node:FindDeep("prize"), first(reward.rewards))
            node:FindDeep("need"):GetComponent("Text").text = Config.StrFormat("string_wish_pool_need", reward.draws)
            node:FindDeep("btnClaim").active = got == Pool.REACHED
            local label = node:FindDeep("state")
            label.active = got ~= Pool.REACHED
            label:GetComponent("Text").text =
                Config.Str(got == Pool.CLAIMED and "string_wish_pool_claimed" or "string_wish_pool_not_yet")
        end
    end
end

function Window:Buy()
    Audio.PlayEffect("common_click")
    local price = COINS_BOUGHT * ((Pool.extra or {}).coin_conches or 0)
    if HandlerPlayerProperty.inst.conch < price then
        return MessageTip.Inst:Show(Config.Str("string_dianquanbuzu"), 2)
    end
    MessageBox.Inst:Show(function() Pool.BuyCoins(COINS_BOUGHT) end, nil,
        Config.StrFormat("string_wish_pool_ask_buy", price))
end

function Window:Draw(times)
    Audio.PlayEffect("common_click")
    if not Pool.state or Pool.state.wishCoinCount < times then
        return MessageTip.Inst:Show(Config.Str("string_wish_pool_short"), 2)
    end
    Pool.Draw(times)
end

-- The cells that the draw stopped on are lit until the next draw.
function Window:OnDrawn(cells) Board.Light(self, cells, CELLS) end

return Window
