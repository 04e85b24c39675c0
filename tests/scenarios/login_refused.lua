-- Logins that do not go straight through: a stale saved token, maintenance, and a guest who must bind a number.
local accounts = require "lib.accounts"
local MOBILE = "13700137000"

wait "btnAgree"
Prefs.SetInt("userAgreePrivacy", 1)
Prefs.SetString("login_token", "stale")
tap "btnAgree"
wait("loginNew", 60)
accounts.told "登录已失效，请重新登录"

standin.maintenance()
tap "btnGuest"
wait "message_box"
tap "message_box/btnOk"
standin.mend()

set("standin.guests_bind", "true")
tap "btnGuest"
wait "bindPanel"
accounts.fill("mobile", MOBILE)
accounts.fill("vcode", accounts.send_code(MOBILE))
shot "bind"
tap "btnLogin"
wait_scene("lobby", 30)
sleep(1)
assert(Me.mobile == tonumber(MOBILE) and not find "certification")
