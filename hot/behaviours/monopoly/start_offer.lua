-- On the battle's button of the board game: offers the board once as the button first shows at a sitting, until the
-- player asks not to be offered it again.
local StartOffer = require("frame.behaviour"):Extend()

function StartOffer:Start()
    if Me.isShowMonopolyPanel and Game.playing then Asset.LoadPrefab(UI.view, "ui_monopoly", "monopoly_start") end
end

return StartOffer
