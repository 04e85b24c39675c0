-- The card book's button: opens the book, with a red dot while a full group's prize waits.
local Button = require("frame.behaviour"):Extend()

local Book = require "services.card_book"

function Button:Awake()
    self.dot = self:Find("dot")
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "card_book", true)
    end)
    self:Listen("card_book_refresh", self.ShowDot)
    self:ShowDot()
end

function Button:ShowDot()
    self.dot.active = Book.AnyClaimable()
end

return Button
