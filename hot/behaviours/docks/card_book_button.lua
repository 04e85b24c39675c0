-- The card book's button: opens the book, with a red dot while a full group's prize waits.
local Book = require "services.card_book"

return require "frame.window_button"("ui_lobby", "card_book",
    { refresh = "card_book_refresh", dot = Book.AnyClaimable })
