-- The plain game's last ball offers the Pro board's paid game: bought with conches, it opens on the Pro window.
local pinball = require "lib.pinball"

standin.set { items = { [104] = 60 } }
login()
sleep(1)
tap "btn_ballinko"
wait("ballinko_heat", 10)
for ball = 0, 2 do
    tap("boardFree/slot" .. ball)
    wait("boardFree/ball", 5)
    wait_gone("boardFree/ball", 20)
    sleep(2.5)
end
wait("ballinko_pro_reward", 10)
tap "ballinko_pro_reward/btnOK"
wait("ballinko_tip", 8)
tap "ballinko_tip/btnOK"
tap "message_box/btnOk"
wait_gone("ballinko_heat", 10)
wait("ballinko_heat_pro", 10)
sleep(1)
shot "paid_board"
assert(text "boardPaid/textBall" == "5" and standin.item(3588) == 5)
pinball.launch("boardPaid", 3)
assert(text "boardPaid/textBall" == "4")
pinball.settled()
