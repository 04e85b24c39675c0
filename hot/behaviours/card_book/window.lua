-- The card book's window: the seasons as tabs, the chosen season's three groups of four cards with the count of each
-- card held, each group's progress, claim or tick, and, in the running season, a card bag, the flash draw and the
-- general cards, which the player turns into a card by picking it.
local Window = require("frame.behaviour"):Extend()

local Book = require "services.card_book"
local Pool = require "services.wish_pool"
local Leftovers = require "services.card_book_leftovers"
local Purse = require "frame.purse"

local SEASON_TABS = 3

function Window:Awake()
    -- Card bags are bought with diamonds: the player sees what is held.
    Purse.Follow(self, self:Find("diamonds/count", "Text"), "diamond")
    self.tip = self:Find("tip", "Text")
    self.general = self:Find("actions/general", "Text")
    self.bag = self:Find("actions/btnBag", "Button")
    self.flash = self:Find("actions/btnFlash", "Button")
    self.useGeneral = self:Find("actions/btnGeneral", "Button")
    self.fresh = {}
    self.picking = false
    for s = 1, SEASON_TABS do
        self:OnClick("seasons/season" .. s, function() self:ChooseSeason(s) end)
    end
    for group = 1, Book.GROUPS do
        self:OnClick(("group%d/btnClaim"):format(group), function() self:Claim(group) end)
        for place = 1, Book.CARDS_IN_GROUP do
            self:OnClick(("group%d/cards/card%d"):format(group, place), function() self:Pick(group, place) end)
        end
    end
    self:OnClick("actions/btnBag", self.OpenBag)
    self:OnClick("actions/btnFlash", self.Flash)
    self:OnClick("actions/btnGeneral", self.TogglePicking)
    self:OnClick("btnWishPool", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "wish_pool", true)
    end)
    self:OnClick("btnLeftovers", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "card_book_leftovers", true)
    end)
    self:Listen("card_book_leftovers_refresh", function()
        self:Find("btnLeftovers/dot").active = Leftovers.AnyFlashClaimable()
    end)
    Leftovers.AskFlashCards()
    self:Listen("wish_pool_refresh", self.ShowWishPool)
    self:Listen("card_book_refresh", self.Show)
    self:Listen("card_book_cards", self.OnCards)
    self:Show()
    self:ShowWishPool()
    Book.AskSeasons()
    if Pool.shown then Pool.Ask() end
    if Book.season ~= 0 then Book.AskBook(Book.season) end
end

function Window:ShowWishPool()
    local button = self:Find("btnWishPool")
    button.active = Pool.shown
    button:FindDeep("dot").active = Pool.AnyClaimable()
end

function Window:ChooseSeason(s)
    local season = Book.seasons[s]
    if not season or season.season_ver == Book.season then return end
    Audio.PlayEffect("common_click")
    self.fresh, self.picking = {}, false
    Book.AskBook(season.season_ver)
end

function Window:Show()
    if Book.season ~= 0 and (not Book.book or Book.book.season_ver ~= Book.season) then Book.AskBook(Book.season) end
    for s = 1, SEASON_TABS do
        local season, tab = Book.seasons[s], self:Find("seasons/season" .. s)
        tab.active = season ~= nil
        if season then
            tab:FindDeep("Text"):GetComponent("Text").text =
                Config.StrFormat("string_card_book_season", season.season_ver, season.own_count, season.total_count)
            tab:FindDeep("current").active = season.is_current_season ~= 0
            tab:FindDeep("chosen").active = season.season_ver == Book.season
        end
    end
    local current = Book.IsCurrent()
    for group = 1, Book.GROUPS do self:ShowGroup(group) end
    local extra = Book.extra or {}
    self.bag.object.active = current
    self.flash.object.active = current
    self.general.object.active = current
    self.useGeneral.object.active = current
    self.bag.object:FindDeep("Text"):GetComponent("Text").text = Config.StrFormat("string_card_book_bag", extra.bag_price or 0)
    self.flash.object:FindDeep("Text"):GetComponent("Text").text = (extra.free or 0) ~= 0
        and Config.Str("string_card_book_flash_free") or Config.StrFormat("string_card_book_flash", extra.price or 0)
    self.general.text = Config.StrFormat("string_card_book_general", Book.GeneralCards())
    self.useGeneral.interactable = Book.GeneralCards() > 0
    self.useGeneral.object:FindDeep("Text"):GetComponent("Text").text =
        Config.Str(self.picking and "string_card_book_cancel_general" or "string_card_book_use_general")
    if self.picking and Book.GeneralCards() == 0 then self.picking = false end
    if self.picking then
        self.tip.text = Config.Str "string_card_book_pick"
    else
        self.tip.text = Config.Str(current and "string_card_book_tip" or "string_card_book_past")
    end
end

function Window:ShowGroup(group)
    local node = self:Find("group" .. group)
    local held = 0
    for place = 1, Book.CARDS_IN_GROUP do
        local card = Book.CardId(Book.season, group, place)
        local count = Book.Held(card)
        local cell = node:FindDeep("card" .. place)
        if count > 0 then held = held + 1 end
        cell:FindDeep("lack").active = count == 0
        cell:FindDeep("count"):GetComponent("Text").text = count > 1 and ("x" .. count) or ""
        cell:FindDeep("new").active = self.fresh[card] == true
    end
    local state = Book.GroupState(group)
    node:FindDeep("btnClaim").active = state == Book.COMPLETE
    node:FindDeep("claimed").active = state == Book.CLAIMED
    local progress = node:FindDeep("progress")
    progress.active = state == Book.COLLECTING
    progress:GetComponent("Text").text = Config.StrFormat("string_card_book_progress", held, Book.CARDS_IN_GROUP)
end

function Window:OpenBag()
    Audio.PlayEffect("common_click")
    local price = (Book.extra or {}).bag_price or 0
    if HandlerPlayerProperty.inst.diamond < price then
        return MessageTip.Inst:Show(Config.Str("string_card_book_short"), 2)
    end
    MessageBox.Inst:Show(function() Book.OpenBag() end, nil, Config.StrFormat("string_card_book_ask_bag", price))
end

function Window:Flash()
    Audio.PlayEffect("common_click")
    local extra = Book.extra or {}
    if (extra.free or 0) == 0 and HandlerPlayerProperty.inst.diamond < (extra.price or 0) then
        return MessageTip.Inst:Show(Config.Str("string_card_book_short"), 2)
    end
    self.flash.interactable = false
    Book.FlashDraw()
end

function Window:TogglePicking()
    Audio.PlayEffect("common_click")
    self.picking = not self.picking and Book.GeneralCards() > 0
    self:Show()
end

function Window:Pick(group, place)
    if not self.picking or not Book.IsCurrent() then return end
    Audio.PlayEffect("common_click")
    local card = Book.CardId(Book.season, group, place)
    MessageBox.Inst:Show(function()
        self.picking = false
        Book.UseGeneral(card)
    end, nil, Config.StrFormat("string_card_book_ask_general", Book.CardName(Book.CardId(Book.season, group, place))))
end

function Window:Claim(group)
    Audio.PlayEffect("common_click")
    self:Find(("group%d/btnClaim"):format(group), "Button").interactable = false
    Book.ClaimGroup(group)
end

-- The cards received are marked new and named in a toast.
function Window:OnCards(cards)
    self.fresh = {}
    local names = {}
    for _, card in ipairs(cards) do
        self.fresh[card] = true
        table.insert(names, Book.CardName(card))
    end
    self.flash.interactable = true
    MessageTip.Inst:Show(Config.StrFormat("string_card_book_got", table.concat(names, "、")), 2)
    self:Show()
end

return Window
