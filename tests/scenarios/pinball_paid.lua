-- After the free game the Pro board offers a paid one: it is bought with conches by touch, played on the paid board,
-- and the wallet ends as the server has it.
local pinball = require "lib.pinball"

standin.set { items = { [3588] = 1, [104] = 80 } }
login()
wait("ballinko_heat_pro", 15)
pinball.launch("boardFree", 2)
wait("ballinko_pro_reward", 10)
tap "ballinko_pro_reward/btnOK"
wait("ballinko_tip", 8)
sleep(0.5)
tap "ballinko_tip/btnOK"
wait "message_box"
shot "confirm"
tap "message_box/btnOk"
wait_gone("ballinko_tip", 10)
sleep(1)
shot "bought"
assert(standin.item(104) == 30 and standin.item(3588) == 5)
assert(text "boardPaid/textBall" == "5")
for ball = 0, 4 do pinball.launch("boardPaid", ball) end
pinball.finish("ballinko_heat_pro", "paid_reward")
pinball.settled()
