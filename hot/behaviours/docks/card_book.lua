-- The dock of the card book's button: on the lobby's left column while the game data shows the book.
local Dock = require("frame.behaviour"):Extend()

local Book = require "services.card_book"

function Dock:Awake()
    self:Listen("card_book_refresh", self.Check)
    self:Check()
end

function Dock:Check()
    if Book.shown then self.host:Show() else self.host:Hide() end
end

return Dock
