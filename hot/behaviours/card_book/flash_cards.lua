-- The flash cards' window: the rare card of each group, season by season, each with its prize and its claim, which a
-- flash card held opens once.
local Window = require("frame.behaviour"):Extend()

local Book = require "services.card_book"
local Leftovers = require "services.card_book_leftovers"
local Claims = require "frame.claims"

local SEASONS, GROUPS = 2, 3

function Window:Awake()
    for r = 1, SEASONS do
        for g = 1, GROUPS do
            self:OnClick(("season%d/card%d/btnClaim"):format(r, g), function() self:Claim(r, g) end)
        end
    end
    self:Listen("card_book_leftovers_refresh", self.Show)
    self:Show()
    Leftovers.AskFlashCards()
end

-- The flash cards by season, in the order they came.
function Window:Rows()
    local rows, seasons = {}, {}
    for _, card in ipairs(Leftovers.flashCards) do
        local season = card.card_id // 1000
        if not rows[season] then
            rows[season] = {}
            table.insert(seasons, season)
        end
        table.insert(rows[season], card)
    end
    return rows, seasons
end

function Window:Show()
    local rows, seasons = self:Rows()
    for r = 1, SEASONS do
        local season = seasons[r]
        local node = self:Find("season" .. r)
        node.active = season ~= nil
        if season then
            node:FindDeep("title"):GetComponent("Text").text = Config.StrFormat("string_card_book_flash_season", season)
            for g = 1, GROUPS do self:ShowCard(node:FindDeep("card" .. g), rows[season][g]) end
        end
    end
end

function Window:ShowCard(node, card)
    node.active = card ~= nil
    if not card then return end
    node:FindDeep("face/name"):GetComponent("Text").text = Book.CardName(card.card_id)
    node:FindDeep("lack").active = card.owned == 0
    local reward = card.rewards and card.rewards[1]
    Claims.ShowInCell(node:FindDeep("prize"), reward and { id = Config.GetItemId(reward.name), count = reward.count })
    local claimable = card.owned ~= 0 and card.claimed == 0
    local button = node:FindDeep("btnClaim")
    button.active = claimable
    button:GetComponent("Button").interactable = true
    local state = node:FindDeep("state")
    state.active = not claimable
    state:GetComponent("Text").text =
        Config.Str(card.claimed ~= 0 and "string_card_book_flash_claimed" or "string_card_book_flash_lacking")
end

function Window:Claim(r, g)
    local rows, seasons = self:Rows()
    local card = seasons[r] and rows[seasons[r]][g]
    if not card then return end
    Audio.PlayEffect("common_click")
    self:Find(("season%d/card%d/btnClaim"):format(r, g), "Button").interactable = false
    Leftovers.ClaimFlashCard(card.card_id)
end

return Window
