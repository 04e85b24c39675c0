-- A guest binds a number, logs in with its SMS code, and then keeps a second role.
local accounts = require "lib.accounts"
local MOBILE = "13900139000"

accounts.reach_login()
tap "btnGuest"
tap "message_box/btnOk"
wait_scene("lobby", 30)
assert(Me.privacyChecked and Me.mobile == 0)
local guest = Me.userId

accounts.back_to_login()
tap "btnUpgrade"
accounts.fill("account_upgrade/mobile", "1390013")
tap "account_upgrade/vcode"
accounts.told "手机号码格式不正确"
accounts.fill("mobile", MOBILE)
accounts.fill("vcode", accounts.send_code(MOBILE))
shot "upgrade"
tap "account_upgrade/btnOk"
wait_gone "account_upgrade"
assert(Me.mobile == tonumber(MOBILE) and not find "btnUpgrade")

local function log_in_by_code()
    tap "iconSms"
    accounts.fill("mobile", MOBILE)
    accounts.fill("vcode", accounts.send_code(MOBILE))
    tap "btnLogin"
end

tap "iconSms"
accounts.fill("mobile", MOBILE)
accounts.send_code(MOBILE)
accounts.fill("vcode", "1")
tap "btnLogin"
accounts.told "验证码错误"
assert(text "sendDisableBtn":match "^5%d秒$")
shot "cool_down"
wait("sendBtn", 61)
back()
wait_gone "vcodePanel"
log_in_by_code()
wait_scene("lobby", 30)
assert(Me.userId == guest)

-- As the lobby's "switch role" does.
RoleData.inst.popChoiceRole, RoleData.inst.popChoiceRoleOnce = true, true
NetMonitor.Inst:Close()
Framework4Vexa.Instance.sdkInterface:sdkExit("plugin")
tap "btnCreate"
wait "role2"
shot "roles"
tap "role2/btnEnter"
wait_scene("lobby", 30)
local second = Me.userId
assert(second ~= guest)

accounts.back_to_login()
log_in_by_code()
tap "slot1"
shot "accounts"
assert(text "slot1":match(second .. " %(.+%) Lv") and not find "slot2")
tap "btnConfirm"
wait_scene("lobby", 30)
assert(Me.userId == second)
