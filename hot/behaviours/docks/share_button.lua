-- The table's share button: shares the player's last boss.
local Share = require "behaviours.lobby.share_state"

local ShareButton = require("frame.behaviour"):Extend()

local KILL_BOSS = 3 -- the share source "kill_boss"

function ShareButton:Awake()
    self.object:GetComponent("Button").onClick = self:Bind(function()
        Audio.PlayEffect("common_click")
        local boss = Share.bossCatch or { fishId = 0, round = 0, gain = 0 }
        Share.proposal = nil
        NetSender.SendShareInfo(Share.page, ShareMgr.inst.shareFrom[KILL_BOSS], boss.fishId, 0, boss.round, boss.gain)
    end)
end

return ShareButton
