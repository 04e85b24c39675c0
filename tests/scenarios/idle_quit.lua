-- Ten minutes without a touch end the sitting; a touch during the countdown saves it.
local sitting = require "lib.sitting"

standin.robots(0)
standin.schedule "none"
login()
enter_room(28001)
sleep(585)
assert(not find "idle/tips")
wait "idle/tips"
sleep(2)
shot "countdown"
assert(tonumber(text "idle/seconds") <= 8)
tap(0, 150)
sleep(585)
assert(scene() == "game" and not find "idle/tips")
wait_scene("lobby", 20)
sitting.settle()
