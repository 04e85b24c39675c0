-- A certified adult with a phone number and one role: the lobby's exit offers to switch roles, and the switch opens
-- the roles, where a second one is made and played.
local accounts = require "lib.accounts"
local MOBILE, PASSWORD = "13900139000", "coral123"

standin.set { certification = "adult" }
standin.add_account(MOBILE, PASSWORD)
accounts.reach_login()
tap "iconPassword"
accounts.fill("mobile", MOBILE)
accounts.fill("password", PASSWORD)
tap "privacyToggle"
tap "btnLogin"
wait_scene("lobby", 30)
local first = Me.userId

tap "btnBack"
wait "message_box"
assert(text "message_box/btnCancel" == "切换角色", text "message_box/btnCancel")
sleep(0.5)
shot "exit"
tap "message_box/btnCancel"
wait("choice_role/btnCreate", 30)
sleep(0.5)
shot "roles"
tap "btnCreate"
wait "role2"
tap "role2/btnEnter"
wait_scene("lobby", 30)
assert(Me.userId ~= first and Me.mobile == tonumber(MOBILE))
