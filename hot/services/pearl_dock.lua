-- Whether the pearl event's lobby button may show is the server's word, which the module carries to the lobby's dock.
local service = require("frame.scope"):New()

service:Listen("ZHENZHU_UPDATE_DOCK", function()
    local ui = World.Find("UI")
    local bar = ui and ui:FindDeep("dock_lobby")
    local dock = bar and bar:GetComponent("DockPearlGift")
    if not dock then return end
    if PearlGiftData.isShowDock then dock:Show() else dock:Hide() end
end)
