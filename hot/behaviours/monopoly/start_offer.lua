-- On the battle's button of the board game: at the first sitting of a run in one of its rooms, offers the board to a
-- player who has dice to roll, until the player asks not to be offered it again.
local StartOffer = require("frame.behaviour"):Extend()

local DICE = 3564
local sat = false

function StartOffer:Start()
    if sat or not Game.playing then return end
    sat = true
    if Me.isShowMonopolyPanel and HandlerPlayerProperty.inst:GetItemCount(DICE) > 0 then
        -- A window with its shade, over the battle's shows and banners as every window is.
        UIPopup.Load("ui_monopoly", "monopoly_start", true)
    end
end

return StartOffer
