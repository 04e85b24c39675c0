-- From an empty data folder to the lobby, and through everything that the lobby offers.
local choose = require("lib.lobby_menu").choose

wait "btnAgree"
sleep(1)
shot "consent"
assert(standin.requests "nautexo/api/hall/vx3_app_store" == 0, "nothing is asked before the consent")
tap "btnAgree"
local bar = wait "bootSlider":GetComponent "Slider"
wait_until(function() return bar.value > 0.2 end)
shot "patch"
assert(standin.requests "nautexo/api/hall/vx3_app_store" == 1)

wait "btnGuest"
standin.set { gold = 1234567 }
if not Me.privacyChecked then tap "privacyToggle" end
tap "btnGuest"
wait_scene "loading"
sleep(0.2)
shot "loading"
wait_scene "lobby"
sleep(2)
assert(text "textGold" == "1,234,567" and text "textName" == Me.name)
assert(played "bg_lobby" > 0)
assert(find "room_28005/lock" and not find "room_28001/lock")
EventCenter.Trigger("red_led", { "恭喜玩家海风捕获黄金巨龙，获得8880000金币！" })
sleep(4)
shot "lobby"

tap "room_28005"
sleep(0.5)
shot "locked_room"
assert(scene() == "lobby")
sleep(3)

tap "btnMenu"
sleep(0.5)
shot "menu"
choose "btn_notice"
wait "notice/webView"
sleep(1)
shot "notice"
tap "notice/btnClose"

choose "btn_music"
sleep(1)
shot "settings"
local changes = {}
EventCenter.Listen("set_graphic_quality", function(args) table.insert(changes, args[1]) end)
local function isOn(path) return find(path):GetComponent("Toggle").isOn end
tap "quality/level2"
wait "message_box"
back()
wait_gone "message_box"
assert(isOn "quality/level1" and #changes == 0, "an unanswered question changes nothing")
tap "quality/level2"
tap "btnOk"
tap "fps/level0"
tap "advertisement/off"
assert(table.concat(changes, " ") == "2 0")
tap "setting/btnClose"
choose "btn_music"
sleep(0.5)
assert(isOn "quality/level2" and isOn "fps/level0" and isOn "advertisement/off" and isOn "recommendation/on")
back()

tap "btnAssistant"
sleep(0.5)
shot "service"
tap "btnOk"

tap "btnAuthentication"
tap "authentication/btnClose"

tap "btnBack"
tap "btnOk"
wait_scene "login"
sleep(3)
assert(scene() == "login" and not quit_requested(), "leaving the lobby neither loops nor quits")
