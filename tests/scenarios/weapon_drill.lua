-- The drill, from its crab to its payout: aimed by hand, and then left to its countdown.
local weapons = require "lib.boss_weapons"

weapons.sit(1, 0)
local heard = weapons.win(1401, "drill", { "drill_fire", "drill_hit", "drill_explode" })
assert(not weapons.cannon_fires() and #heard.drill_fire == 0, "a touch does nothing until the crab has arrived")
sleep(1.6)
shot "crab"
wait "cannon_drill"
sleep(1)
shot "aiming"
drag(0, 0, 250, 60, 0.4)
sleep(0.2)
shot "flight"
assert(not find "cannon_drill" and not find "drill_timer")
sleep(2.1)
shot "bouncing"
wait("drill_bullet_2", 15)
assert(#heard.drill_hit > 0)
sleep(1)
shot "ball"
wait("fish_explode_custom", 20)
sleep(0.25)
shot "blast"
wait "gold_drill_turntable"
sleep(2.4)
shot "turntable"
assert(weapons.amount "gold_drill_turntable/gain" == heard.drill_explode[1].gain)
weapons.finish("drill", heard.drill_explode[1].gain)

heard = weapons.win(1406, "drill", { "drill_fire", "drill_explode" })
wait "drill_timer"
assert(text "drill_timer/seconds" == "32")
sleep(31)
assert(#heard.drill_fire == 0)
wait("drill_bullet_1", 2)
wait("gold_drill_turntable", 35)
weapons.finish("drill", heard.drill_explode[1].gain)
