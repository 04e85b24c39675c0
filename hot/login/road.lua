-- From an account record to the game server: the account's state, the choices that it calls for, and the connection.
-- `window` is the login controller.
local SavedLogin = require "login.saved_login"
local Scope = require "frame.scope"

local Road = Scope:Extend()

local BI_LOGIN_SUCCESS, BI_CONN_BEGIN, BI_CONN_SUCCESS, BI_CONN_FAILED, BI_TCP_BEGIN = 120012, 120021, 120022, 120023, 120031

-- Some requests fail without an event.
local PATIENCE_SECONDS = 8

local function sdk()
    return Framework4Vexa.Instance.sdkInterface
end

-- Makes the request and waits for the event; false when it does not come.
function Road:Await(event, request)
    local arrived, due = false, Time.unscaledNow + PATIENCE_SECONDS
    self:Listen(event, function() arrived = true end)
    request()
    self:WaitUntil(function() return arrived or Time.unscaledNow > due end)
    return arrived
end

function Road:BindMobile(window)
    local bound = false
    self:Listen("show_start_view", function() bound = true end)
    window:ShowPanel("bindPanel")
    self:WaitUntil(function() return bound end)
    Certificate.inst.isBindPhone = true
    window:ShowConnecting()
end

function Road:Connect(window)
    BI.ReportBi(BI_CONN_BEGIN)
    SDK.GetConn(self:Bind(function(_, code, text)
        BI.ReportBi(code == 0 and BI_CONN_SUCCESS or BI_CONN_FAILED)
        if code ~= 0 then return window:Fail(Config.Str "string_login_no_network") end
        local server = LoginData.ReadReply(text)
        if server.code ~= 0 then return window:Fail(Config.Str "string_login_no_server") end
        SavedLogin.Remember(Global.token)
        BI.ReportBi(BI_TCP_BEGIN)
        NetMonitor.Inst:Connect(server.ip, server.port)
    end))
end

function Road:Travel(window, account, mayChooseAccount)
    BI.ReportBi(BI_LOGIN_SUCCESS)
    LoginData.AdoptAccount(account)
    Me.userType = account.userType or 0 -- a player with a phone number is no guest, and may switch roles
    sdk():ReportLogin()
    if mayChooseAccount and #(account.userList or {}) > 1 then return window:ShowPanel("accountPanel") end

    -- The lobby must know the answer when it opens, or it asks everybody for their real name.
    if not self:Await("check_useridentify_success", function() sdk():CheckUserIdentify(Global.token, false, 0) end) then
        return window:Fail(Config.Str "string_login_failed")
    end
    if Certificate.inst.disableGuestAccount and Me.mobile == 0 then self:BindMobile(window) end

    local roles = RoleData.inst
    local switching = roles.popChoiceRole and roles.popChoiceRoleOnce
    roles:Reset()
    roles.popChoiceRole, roles.IsExperimentalUser, roles.createRoleEnable = false, true, Me.mobile > 0
    self:Await("role_list_update", function() sdk():ListRole(Me.userId, Global.token) end)
    if switching then
        window:ShowHome()
        return UIPopup.Load("ui_login", "choice_role")
    end
    self:Connect(window)
end

return Road
