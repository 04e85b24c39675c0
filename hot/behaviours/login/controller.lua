-- The login window: which panel is up, which login starts, and what the player is told when it fails.
local Road = require "login.road"
local SavedLogin = require "login.saved_login"

local Controller = require("frame.behaviour"):Extend()

local BI_LOGIN_BEGIN, BI_LOGIN_FAILED = 120011, 120013
local ACCOUNT, VCODE, PASSWORD = "qvAccount", "qvAccount.vcode", "qvAccount.password"
local PANELS = { [VCODE] = "vcodePanel", [PASSWORD] = "passwordPanel", resetPassword = "resetPanel", more = "morePanel" }
local LOGINS_BY_NUMBER = { vcodePanel = true, passwordPanel = true, resetPanel = true }

-- Only a launch logs in by itself: a player who comes back here wants to stay.
local launching = true

local function sdk()
    return Framework4Vexa.Instance.sdkInterface
end

function Controller:Awake()
    if Global.loginTypeRight == "" then Global.loginTypeRight = ACCOUNT end
    self:Find("version", "Text").text = Global.displayVersion

    self:OnClick("btnGuest", function() self:Choose(Global.loginTypeLeft) end)
    self:OnClick("btnAccount", function() self:Choose(Global.loginTypeRight) end)
    self:OnClick("btnAuto", function() self:Choose(Global.loginTypeAuto) end)
    self:OnClick("btnToPassword", function() self:Choose(PASSWORD) end)
    self:OnClick("btnToVcode", function() self:Choose(VCODE) end)
    self:OnClick("btnUpgrade", function() UIPopup.Load("ui_login", "account_upgrade") end)
    for _, panel in ipairs { "vcodePanel", "passwordPanel", "accountPanel" } do
        self:OnClick(panel .. "/btnClose", self.ShowHome)
    end

    self.onBackKey = self:Bind(self.OnBackKey)
    BackKey.RegisterBackKey(self.onBackKey)

    self:Listen("show_login_view", function(_, args) self:Choose(args[1]) end)
    self:Listen("login_success_ret", self.OnLoginSuccess)
    self:Listen("login_failed_ret", self.OnLoginFailed)
    self:Listen("login_cancel_ret", self.ShowHome)
    self:Listen("darad_czmm_f", function(_, args) self:Tell(args[1]) end)
    self:Listen("shanyan_show_failed", function()
        LoginData.inst.shanyanShowFailed = true
        self:ShowPanel(PANELS[VCODE])
    end)
end

function Controller:Start()
    self:Find("buttons", "LoginButtons"):ShowLoginButtons()
    self.upgrade = self:Find("btnUpgrade")
    self:ShowHome()

    local token = SavedLogin.Token()
    if token and Me.privacyChecked and (launching or RoleData.inst.popChoiceRoleOnce) then
        self:Begin(function() sdk():loginByToken(token) end)
    end
    launching = false
end

function Controller:Update()
    self.upgrade.active = Me.userId > 0 and Me.mobile == 0
end

-- The back key is the open panel's close button.
function Controller:OnBackKey()
    if self.panel then self:Find(self.panel .. "/btnClose", "Button"):Click() end
end

function Controller:OnDestroy()
    BackKey.DelBackKey(self.onBackKey)
    self:LeaveRoad()
end

function Controller:LeaveRoad()
    if self.road then self.road:End() end
end

-- `name` is a child of "panels"; nil shows the large buttons.
function Controller:ShowPanel(name)
    if self.panel then self:Find(self.panel).active = false end
    self.panel = name
    if name then self:Find(name).active = true end
    self:Find("shade").active = name ~= nil
    self:Find("home").active = name == nil
    local title = World.Find("/main_canvas/title")
    if title then title:Find("logo").active = name == nil end
    self:Find("connecting").active = false
end

function Controller:ShowHome()
    self:ShowPanel(nil)
end

function Controller:ShowConnecting()
    self:ShowHome()
    self:Find("home").active = false
    self:Find("connecting").active = true
end

function Controller:Begin(login)
    BI.ReportBi(BI_LOGIN_BEGIN)
    self:ShowConnecting()
    login()
end

-- `key` names a panel or a login type.
function Controller:Choose(key)
    self:LeaveRoad()
    if key == ACCOUNT then key = Prefs.GetString("last_login_type") == PASSWORD and PASSWORD or VCODE end
    if PANELS[key] then return self:ShowPanel(PANELS[key]) end

    local function logIn()
        self:Find("privacyToggle", "Toggle").isOn = true
        self:Begin(function() sdk():loginByType(key) end)
    end
    if Me.privacyChecked then return logIn() end
    MessageBox.Inst:ShowWithChangeBtnText(self:Bind(logIn), nil, Config.Str "string_login_ask_privacy",
        Config.Str "string_login_agree_go")
end

function Controller:OnLoginSuccess(args)
    local byNumber = LOGINS_BY_NUMBER[self.panel]
    self:ShowConnecting()
    self:LeaveRoad()
    self.road = Road:New()
    self.road:Run(Road.Travel, self, args[1], byNumber)
end

-- The argument is the SDK's message or the service's reply. Without one, the player has been told already.
function Controller:OnLoginFailed(args)
    BI.ReportBi(BI_LOGIN_FAILED)
    local failure = args[1]
    if type(failure) == "string" then failure = LoginData.ReadReply(failure).result or {} end
    self:ShowHome()
    if failure then self:Tell(failure.info) end
end

function Controller:Fail(reason)
    self:ShowHome()
    self:Tell(reason)
end

function Controller:Tell(reason)
    MessageBox.Inst:Show(reason ~= "" and reason or Config.Str "string_login_failed")
end

return Controller
