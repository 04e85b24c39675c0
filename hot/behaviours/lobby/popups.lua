-- What greets the player in the lobby, one window at a time and only while no other is open.
local Popups = require("frame.behaviour"):Extend()

local function showTopUp()
    local state = LobbyPopNotice.inst
    local message = state.isShowVipAddStr
    if message == "" then return nil end
    state.isShowVipAddStr = ""
    local box = MessageBox.Inst
    box:Show(message)
    return box
end

-- Once for each player in a run.
local function showNotice()
    if not NoticeFlapData.needFlapFace or NoticeFlapData.noticeCount == 0 then return nil end
    if NoticeFlapData.FlapUserId == Me.userId then return nil end
    NoticeFlapData.FlapUserId = Me.userId
    return UIPopup.Load("ui_lobby", "notice", true)
end

-- Each gives the window that it has opened, if any.
local CHAIN = { showTopUp, showNotice }

local function playerIsFree()
    return not World.Find("/Canvas/loading") and not World.Find("/ui_popup"):FindDeep("mask")
end

function Popups:Awake()
    self:Listen("evt_notice_init", function() self:Run(self.ShowChain) end)
    self:Run(function()
        self:WaitUntil(function() return NoticeFlapData.isInitFlap end)
        NetSender.SendFishMsg("game", "flap_your_face")
    end)
end

function Popups:ShowChain()
    for _, show in ipairs(CHAIN) do
        self:WaitUntil(playerIsFree)
        local window = show()
        if window then self:WaitUntil(function() return not IsAlive(window) end) end
    end
end

return Popups
