-- The message of an activity centre's page, at the window's foot: in the middle of the screen it would lie over what
-- the page shows at its top, its dates and its prizes.
local FOOT = Vec3(0, -272, 0)

return function(text)
    local tip = MessageTip.Inst
    tip:Show(text, 2)
    tip.object.localPosition = FOOT
end
