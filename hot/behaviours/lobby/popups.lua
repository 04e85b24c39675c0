-- What greets the player in the lobby, one window at a time and only while no other is open.
local Popups = require("frame.behaviour"):Extend()

local SuperVip = require("services.super_vip")
local HighVipBack = require("services.high_vip_back")

local function showTopUp()
    local state = LobbyPopNotice.inst
    local message = state.isShowVipAddStr
    if message == "" then return nil end
    state.isShowVipAddStr = ""
    local box = MessageBox.Inst
    box:Show(message)
    return box
end

-- The start film comes first, on a device that has not seen it, so that it plays before the sign-in's voice.
local function showStartFilm()
    if not Sign.showStartVideo or Sign.showVideoName == "" then return nil end
    if Prefs.GetInt(Sign.showVideoName) ~= 0 then return nil end
    return UIPopup.Load("ui_lobby", "start_video", true)
end

-- Once for each player in a run.
local function showNotice()
    if not NoticeFlapData.needFlapFace or NoticeFlapData.noticeCount == 0 then return nil end
    if NoticeFlapData.FlapUserId == Me.userId then return nil end
    NoticeFlapData.FlapUserId = Me.userId
    return UIPopup.Load("ui_lobby", "notice", true)
end

local function playerIsFree()
    return not World.Find("/Canvas/loading") and not World.Find("/ui_popup"):FindDeep("mask")
end

-- The day's gifts wait in the popup queue, which opens the three-day gift before the sign-in.
local GIFTS = { "3day_gift", "sign_in" }

local function giftIsDue(name)
    if name == "3day_gift" then return ThreeDayGiftModel.canShow and not ThreeDayGiftModel.isRewardGeted end
    return Sign.canSign
end

-- Once for each player in a run: closing one means "not now".
local greeted = {}

local function showGifts(self)
    if greeted[Me.userId] then return nil end
    greeted[Me.userId] = true
    local queued = {}
    for _, name in ipairs(GIFTS) do
        if giftIsDue(name) then
            PopUpQueue.Show("ui_lobby", name)
            queued[#queued + 1] = name
        end
    end
    for _ = 1, #queued do
        self:WaitUntil(playerIsFree)
        PopUpQueue.StartPopTask()
        local popups = World.Find("/ui_popup")
        local window
        for _, name in ipairs(queued) do window = window or popups:FindDeep(name) end
        if window then self:WaitUntil(function() return not IsAlive(window) end) end
    end
    return nil
end

-- The welcome back of a high VIP, at the first login of each day of its week.
local function showHighVipBack()
    if not HighVipBack.TakeGreeting() then return nil end
    return UIPopup.Load("ui_lobby", "high_vip_back", true)
end

-- A month card's reward of the day, while it waits.
local function showMemberReward()
    if not (Me.isMonthMember and Me.monthMemCanCheckin) then return nil end
    return UIPopup.Load("ui_shop", "member_reward", true)
end

-- And a week card's.
local function showWeekReward()
    if not (Me.isWeekMember and Me.weekMemCanCheckin) then return nil end
    return UIPopup.Load("ui_lobby", "member_week", true)
end

-- The super VIP's gift of the day, while it waits: a tap on yes claims it.
local function showSuperVipGift()
    if not SuperVip.waiting then return nil end
    SuperVip.waiting = false
    local box = MessageBox.Inst
    box:Show(SuperVip.Claim, nil, Config.Str("string_super_vip_gift_waits"))
    return box
end

-- The discount offer that came while the player was away from the lobby, while it still runs.
local function showDoleOffer()
    if DoleData.showType <= 0 then return nil end
    DoleData.showType = 0
    if not DoleData.IsRunning() then return nil end
    return UIPopup.Load("ui_dole", "dole_main", true)
end

-- Each gives the window that it has opened, if any.
local CHAIN = { showStartFilm, showTopUp, showNotice, showGifts, showHighVipBack, showMemberReward, showWeekReward,
    showSuperVipGift, showDoleOffer }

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
        local window = show(self)
        if window then self:WaitUntil(function() return not IsAlive(window) end) end
    end
end

return Popups
