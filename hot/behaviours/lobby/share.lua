-- The share window: the server's text and link, which the player copies or hands to the platform's share.
local Share = require "behaviours.lobby.share_state"

local ShareWindow = require("frame.behaviour"):Extend()

local INVITE = 1 -- the share source "invite"
local SHARE_TYPE = 0 -- the platform's own choice of where to share
local PATIENCE = 6 -- seconds to wait for the server's proposal

function ShareWindow:Awake()
    Share.window = self
    self.link = ""
    self:OnClick("btnCopy", self.OnCopy)
    self:OnClick("btnShare", self.OnShare)
    if Share.proposal then return self:Fill(Share.proposal) end
    self:ShowButtons(false)
    NetSender.SendShareInfo(Share.page, ShareMgr.inst.shareFrom[INVITE], 0, 0, 0, 0)
    self:After(PATIENCE, function()
        if not self.proposal then self:Find("contents", "Text").text = Config.Str "string_share_unavailable" end
    end)
end

function ShareWindow:Fill(proposal)
    self.proposal = proposal
    self.link = proposal.url ~= "" and proposal.url or Global.srvUrl
    self:Find("headline", "Text").text = proposal.title
    self:Find("contents", "Text").text = proposal.contents
    self:Find("link/text", "Text").text = self.link
    self:ShowButtons(true)
end

function ShareWindow:ShowButtons(shown)
    self:Find("btnCopy").active = shown
    self:Find("btnShare").active = shown
end

function ShareWindow:OnCopy()
    Audio.PlayEffect("common_click")
    Framework4Vexa.Instance.sdkInterface:WriteClipboard(self.link)
    MessageTip.Inst:Show(Config.Str "string_share_link_copied")
end

-- The platform's answer pays the share.
function ShareWindow:OnShare()
    Audio.PlayEffect("common_click")
    local proposal = self.proposal
    Framework4Vexa.Instance.sdkInterface:shareUrl(SHARE_TYPE, proposal.title, proposal.contents, self.link)
    World.Destroy(self.object)
end

function ShareWindow:OnDestroy()
    if Share.window == self then Share.window = nil end
    Share.proposal = nil
end

return ShareWindow
