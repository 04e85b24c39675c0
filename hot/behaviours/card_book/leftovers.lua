-- The leftover lottery's window: the spare cards and the draws they make, the board of prizes with the cells of the
-- last draw lit, and the draws of one and of all that the spares pay for (ten at most); the flash cards' collection
-- opens from here.
local Window = require("frame.behaviour"):Extend()

local Leftovers = require "services.card_book_leftovers"
local Claims = require "frame.claims"
local Board = require "behaviours.card_book.board"

local CELLS, MOST_AT_ONCE = 6, 10

function Window:Awake()
    self.spares = self:Find("spares", "Text")
    self.drawAll = self:Find("draws/btnDrawAll", "Button")
    self:OnClick("draws/btnDraw1", function() self:Draw(1) end)
    self:OnClick("draws/btnDrawAll", function() self:Draw(self:AllDraws()) end)
    self:OnClick("btnFlashCards", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "card_book_flash", true)
    end)
    self:Listen("card_book_leftovers_refresh", self.Show)
    self:Listen("card_book_leftovers_drawn", self.OnDrawn)
    self:Show()
    Leftovers.AskLottery()
end

function Window:AllDraws()
    local lottery = Leftovers.lottery
    return math.min(lottery and lottery.draws or 0, MOST_AT_ONCE)
end

function Window:Show()
    self:Find("btnFlashCards/dot").active = Leftovers.AnyFlashClaimable()
    local lottery = Leftovers.lottery
    if not lottery then
        self.spares.text = ""
        return
    end
    self.spares.text =
        Config.StrFormat("string_card_book_leftovers_spares", lottery.spare_cards, lottery.per_draw, lottery.draws)
    for i = 1, CELLS do
        local node, prize = self:Find("board/cell" .. i), lottery.board[i]
        node.active = prize ~= nil
        if prize then
            local reward = prize[1]
            Claims.ShowInCell(node:FindDeep("prize"), reward and { id = Config.GetItemId(reward.name), count = reward.count })
        end
    end
    local all = math.max(self:AllDraws(), 2)
    self.drawAll.object:FindDeep("Text"):GetComponent("Text").text =
        Config.StrFormat("string_card_book_leftovers_draw_all", all)
    self.drawAll.object.active = lottery.draws >= 2
end

function Window:Draw(times)
    Audio.PlayEffect("common_click")
    local lottery = Leftovers.lottery
    if not lottery or times < 1 or lottery.draws < times then
        return MessageTip.Inst:Show(Config.Str("string_card_book_leftovers_short"), 2)
    end
    Leftovers.Draw(times)
end

-- The cells that the draw stopped on are lit until the next draw.
function Window:OnDrawn(cells) Board.Light(self, cells, CELLS) end

return Window
