-- A dock's button that opens a window with a click, and may carry a red dot that follows an event.
--   return WindowButton("ui_lobby", "card_book", { refresh = "card_book_refresh", dot = Book.AnyClaimable })
-- `template` is a name, or a function that names the window to open at the click.
local Behaviour = require "frame.behaviour"

return function(bundle, template, marks)
    local Button = Behaviour:Extend()

    function Button:Awake()
        self.object:GetComponent("Button").onClick = self:Bind(function()
            Audio.PlayEffect("common_click")
            UIPopup.Load(bundle, type(template) == "function" and template() or template, true)
        end)
        if not (marks and marks.dot) then return end
        self.dot = self:Find("dot")
        self:Listen(marks.refresh, self.ShowDot)
        self:ShowDot()
    end

    function Button:ShowDot()
        self.dot.active = marks.dot()
    end

    return Button
end
