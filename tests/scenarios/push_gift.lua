-- The weekly gift for notices: refused until the device allows them, paid once a week, and the notices' switches,
-- whose changes reach the stand-in only when they differ on closing.
local wallet = HandlerPlayerProperty.inst

set("desktop.notices", "false")
login()
tap "btnActivity"
wait "daily_task"
tap "tab_push_gift"
wait "push_gift"
sleep(0.5)
shot "gift"

tap "btnGet"
wait "message_box"
assert(text "message_box/tips" == "尚未开启推送通知，是否前往设置")
shot "permission"
tap "message_box/btnOk"
wait_gone "message_box"
assert(standin.requests "game/get_push_gift_reward" == 0, "nothing is asked for while notices are off")

-- Allowed now.
tap "btnGet"
wait "reward_5"
assert(standin.requests "game/get_push_gift_reward" == 1)
sleep(1)
shot "paid"
tap "reward_5/btnClose"
wait_gone "reward_5"
tap "btnGet"
wait "message_tips"
assert(standin.requests "game/get_push_gift_reward" == 1, "once a week")

-- A switch flipped there and back sends nothing; one left changed asks for the plan again, by the back key too.
local plans = standin.requests "game/personalize_push"
tap "btnSetting"
wait "push_setting"
sleep(0.5)
shot "settings"
local knob = "push_setting/list/viewport/content/element/track/knob"
tap(knob)
sleep(0.3)
tap(knob)
sleep(0.3)
tap "push_setting/btnClose"
wait_gone "push_setting"
sleep(0.5)
assert(standin.requests "game/personalize_push" == plans)

tap "btnSetting"
wait "push_setting"
tap(knob)
sleep(0.3)
assert(text "push_setting/list/viewport/content/element/track/state" == "关")
back()
wait_gone "push_setting"
wait_until(function() return standin.requests "game/personalize_push" == plans + 1 end)

sleep(3)
assert(wallet.gold == standin.gold() and wallet.diamond == standin.diamonds())
