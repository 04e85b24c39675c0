-- Lasers and bombs of hosted robots and of another client, two at once, and seats that are left in the middle of one.
local aimed = require "lib.aimed"

aimed.sit { robots = 2, catches = "robots", items = { [3106] = 1 } }
wait_until(function() return RobotModel.isMyRobot(2) and RobotModel.isMyRobot(3) end)
local gold = standin.gold()
local ended, exploded = aimed.watch "laser_end", aimed.watch "nbomb_explode"

standin.arm_robot(2, 5107)
standin.arm_robot(3, 5110)
sleep(1.9)
shot "robots_fire"
sleep(2.2)
shot "robots_blast"
wait_until(function() return ended.times == 1 and exploded.times == 1 end)
assert(ended.args[1] == 2 and ended.args[2] > 0 and exploded.args[1] == 3 and exploded.args[2] > 0)
wait_gone "GameEffect_Laser_2"
wait_gone "GameEffect_Nbomb_3"
assert(not find "gold_bigwin" and HandlerPlayerProperty.inst.gold == gold)

-- Another client's weapons are only shown.
local visitor = standin.seated(2)
visitor.uid, visitor.sid, visitor.wingInfo = 777, 4, { remain_seconds = { none = 0 } }
standin.push("sit", { info = visitor })
standin.push("laser_use", { seatId = 4, skillId = 5109 })
standin.push("laser_shot", { seatId = 4, loc = { 0.3, -0.2 } })
standin.push("supper_nbomb_use", { seatId = 4 })
standin.push("supper_nbomb_shot", { seatId = 4, loc = { -0.1, 0 } })
local reported = aimed.watch "EVT_ROBOT_LASER_HIT_FISH"
sleep(2.2)
shot "replay"
sleep(1)
assert(reported.times == 0)
standin.push("laser_release", { seatId = 4, win = 900 })
standin.push("supper_nbomb_explode", { seatId = 4, win = 0 })
wait_gone "GameEffect_Laser_4"
wait_gone "GameEffect_Nbomb_4"
assert(not find "gold_bigwin" and not find "message_box")

sleep(10)
standin.arm_robot(2, 5106)
standin.arm_robot(3, 5108)
wait "e_shandian_leve01"
standin.unseat(2)
wait_gone("GameEffect_Laser_2", 0.5)
assert(find "GameEffect_Laser_3")
wait_gone "GameEffect_Laser_3"

-- A lost link takes the laser out of the hand, and the server gives it back.
aimed.pick "laser1"
wait "GameEffect_Laser_1"
standin.set { level = 1 }
standin.close()
wait_scene "lobby"
sleep(3)
assert(standin.item(3106) == 1)
enter_room(28001)
sleep(2)
assert(not find "GameEffect_Laser_1")
aimed.wait_for_wallet()
aimed.assert_cannon_fires()
