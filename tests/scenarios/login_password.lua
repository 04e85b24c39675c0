-- Password login with its failures, and the way round a forgotten password.
local accounts = require "lib.accounts"
local MOBILE = "13800138000"

standin.add_account(MOBILE, "coral123")
accounts.reach_login()
shot "login"
assert(played "bg_lobby" > 0)

tap "iconPassword"
accounts.fill("mobile", "138")
tap "btnLogin"
accounts.told "请阅读并同意《用户协议》和《隐私政策》"
tap "privacyToggle"
tap "btnLogin"
accounts.told "手机号码格式不正确"
accounts.fill("mobile", MOBILE)
accounts.fill("password", "wrong123")
shot "password"
tap "btnLogin"
accounts.told "手机号或密码错误"
accounts.fill("password", "coral123")
tap "btnLogin"
wait_scene("lobby", 30)
assert(Me.mobile == tonumber(MOBILE))
local user = Me.userId

accounts.back_to_login()
tap "btnAccount"
assert(text "passwordPanel/mobile/Text" == MOBILE, "the last panel and number are remembered")
tap "btnForget"
-- Each field is checked as the player leaves it, before any button.
accounts.fill("resetPanel/password", "pearl456")
accounts.fill("resetPanel/mobile", "138")
tap "resetPanel/vcode"
accounts.told "手机号码格式不正确"
accounts.fill("resetPanel/mobile", MOBILE)
accounts.fill("resetPanel/password", "123456")
tap "resetPanel/vcode"
accounts.told "新密码必须包含字母和数字，6-20字符"
accounts.fill("password", "pearl456")
local code = accounts.send_code(MOBILE)
accounts.fill("vcode", "1")
tap "btnLogin"
accounts.told "验证码错误"
accounts.fill("vcode", code)
tap "btnLogin"
wait_scene("lobby", 30)
assert(Me.userId == user)
