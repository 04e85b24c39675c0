-- Sharing: what the server proposes to share opens the share window, and a boss that the player catches puts the share
-- button on the table's bar.
local Share = require "behaviours.lobby.share_state"

local service = require("frame.scope"):New()

service:ListenMessage("get_share_info_get", function(_, message)
    local proposal = message.result or message
    if proposal.code ~= 0 then return end
    Share.proposal = proposal
    if Share.window and IsAlive(Share.window.object) then return Share.window:Fill(proposal) end
    UIPopup.Load("ui_lobby", "share", true)
end)

service:Listen("catch_boss", function(_, args)
    if args[2] ~= Game.seatId then return end
    Share.bossCatch = { fishId = args[4], round = args[7] or 0, gain = args[8] or 0 }
    EventCenter.Trigger("evt_show_share_dock", {})
end)

-- The share window is made again at the next table.
service:Listen("table_info", function() Share.bossCatch = nil end)
