-- In a battle the Pro pinball opens over the sea when its state comes, as the rewards that give pinball balls ask for
-- it; a ball is played and the window closed by touch. The same window fits the wide and the tall screens.
local pinball = require "lib.pinball"
local sizes = require "lib.sizes"

standin.set { items = { [3588] = 2 } }
login()
wait("ballinko_heat_pro", 15)
tap "ballinko_heat_pro/btnClose"
wait_gone "ballinko_heat_pro"
enter_room(28001)
sleep(2)
NetSender.SendBallInkoHeatProInfo(false)
wait("ballinko_heat_pro", 10)
sleep(4.5)
shot "in_battle"
pinball.launch("boardFree", 1)
sizes.shots("size", 0.3)
tap "ballinko_heat_pro/btnClose"
wait_gone "ballinko_heat_pro"
pinball.settled()
