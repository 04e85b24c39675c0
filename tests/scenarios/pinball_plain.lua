-- The plain pinball from the lobby's button: three balls of the day, the chips credited as gold, and the Pro game's
-- offer at the end.
local pinball = require "lib.pinball"
local sizes = require "lib.sizes"

login()
sleep(1)
shot "lobby"
sizes.shots("lobby", 0.3)
sleep(0.3)
tap "btn_ballinko"
wait("ballinko_heat", 10)
sleep(1)
shot "opened"
assert(text "boardFree/textBall" == "3")
local gold = standin.gold()
for ball = 1, 3 do
    local clicks = played "common_click"
    tap("boardFree/slot" .. ball)
    assert(played "common_click" == clicks + 1, "a slot's press sounds one click")
    wait("boardFree/ball", 5)
    if ball == 1 then
        sleep(0.6)
        shot "falling"
    end
    wait_gone("boardFree/ball", 20)
    sleep(2.5)
end
assert(text "boardFree/textBall" == "0" and standin.gold() > gold)
wait("ballinko_pro_reward", 10)
shot "reward"
tap "ballinko_pro_reward/btnOK"
wait("ballinko_tip", 8)
shot "offer"
tap "ballinko_tip/btnCancel"
tap "message_box/btnOk"
wait_gone "ballinko_heat"
pinball.settled()

-- No balls are left today: the window shows it, and the slots only click.
tap "btn_ballinko"
wait("ballinko_heat", 10)
sleep(0.6)
assert(text "boardFree/textBall" == "0")
local clicks = played "common_click"
tap "boardFree/slot0"
sleep(1)
assert(played "common_click" == clicks + 1, "a slot pressed with no ball left still clicks, once")
assert(not find "boardFree/ball")
tap "ballinko_heat/btnClose"
wait_gone "ballinko_heat"

-- The back key closes it too.
tap "btn_ballinko"
wait("ballinko_heat", 10)
sleep(0.6)
back()
wait_gone "ballinko_heat"
