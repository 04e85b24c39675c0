-- An uncertified player is asked until they certify; a minor is then sent back to the login screen.
local accounts = require "lib.accounts"

standin.certification "none"
accounts.reach_login()
tap "privacyToggle"
tap "btnGuest"
wait_scene("lobby", 30)
wait "btnCertification"
tap "certification/btnClose"
sleep(0.5)
-- The form comes back with its first field taking the keys.
wait "certification"
type_text("珊瑚")
assert(text "fullName" == "珊瑚", "the keys went elsewhere: " .. text "fullName")
accounts.fill("id", "110101202003070010")
tap "btnSubmit"
sleep(0.5)
shot "form"
assert(standin.player().certification == "none" and find "certification")

accounts.fill("id", "110101202003070016")
tap "btnSubmit"
wait "adultLimit"
back()
sleep(0.5)
shot "minor"
assert(Certificate.inst.isCertification and not Certificate.inst.isAudit and not find "certification")
tap "adultLimit/btnLeave"
wait "btnGuest"

-- The service asks for its newer form, the module's own window, and an adult certifies there.
standin.certification "none"
standin.set { notes = { certification = { new_form = true } } }
set("standin.certification_rules", '{"openUserUpgrade": 1}')
tap "btnGuest"
wait_scene("lobby", 30)
wait "certificationNew"
assert(not find "certification", "the newer form comes in place of the program's own")
type_text("珊瑚")
assert(text "fullName" == "珊瑚", "the keys went elsewhere: " .. text "fullName")
accounts.fill("id", "110101199003070011")
shot "form_new"
tap "btnSubmit"
wait_gone "certificationNew"

-- The hall asks a certified player without a number to bind one.
local BOUND = "13600136000"
wait "certification/step2"
assert(Certificate.inst.isAudit and not find "btnCertification")
accounts.fill("mobile", BOUND)
tap "btnCode"
wait "btnCode/Text"
sleep(0.5)
accounts.fill("vcode", standin.sms_code(BOUND))
shot "bind"
tap "btnBind"
wait_gone "certification"
sleep(2)
assert(Me.mobile == tonumber(BOUND) and Certificate.inst.isBindPhone)
assert(not find "certification" and not find "auth_limit_tip1")

tap "btnAuthentication"
tap "authentication/btnClose"
wait_gone "authentication"
assert(scene() == "lobby")
