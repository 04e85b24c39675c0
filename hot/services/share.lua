-- Sharing: what the server proposes to share fills the share window, or opens it for a task's share or a caught boss's
-- (an invitation from the activity centre shares its picture at once), and a boss that the player catches puts the
-- share button on the table's bar.
local Share = require "behaviours.lobby.share_state"

local service = require("frame.scope"):New()

local INVITE = 1 -- the share source "invite"

service:ListenReply("get_share_info_get", function(_, proposal)
    if proposal.code ~= 0 then return end
    if Share.window and IsAlive(Share.window.object) then return Share.window:Fill(proposal) end
    if proposal.from == ShareMgr.inst.shareFrom[INVITE] then return end
    Share.proposal = proposal
    UIPopup.Load("ui_lobby", "share", true)
end)

service:Listen("catch_boss", function(_, args)
    if args[2] ~= Game.seatId then return end
    Share.bossCatch = { fishId = args[4], round = args[7] or 0, gain = args[8] or 0 }
    EventCenter.Trigger("evt_show_share_dock", {})
end)

-- The share window is made again at the next table.
service:Listen("table_info", function() Share.bossCatch = nil end)
