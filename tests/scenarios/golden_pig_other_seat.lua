-- Another seat catches the golden pig: its turntable shrinks and flies to that seat's cannon and spins there, and no
-- big win comes to this player, whose wallet stays on the server's figures.
local sitting = require "lib.sitting"
local wallet = HandlerPlayerProperty.inst

standin.set { weapon = 2136, gold = 600000 }
standin.robots(1)
standin.catches("robots")
standin.schedule("none")
login()
enter_room(28002)
standin.set { level = 100 }
sleep(2)
local slots = sitting.count("game_pig_slot", function(args) return args[1] ~= Game.seatId end)
assert(standin.golden_pig() > 0, "the pig did not come")
wait_until(function() return slots.times > 0 end, 90)
wait "golden_pig_reward"
sleep(1.6)
shot "shrinking"
sleep(2)
shot "at_the_cannon"
local ended = sitting.count("game_pig_slot_end")
wait_until(function() return ended.times > 0 end, 30)
shot "stopped"
local wheel = find "golden_pig_reward"
assert(wheel.localScale.x < 0.5, "the turntable did not shrink")
sleep(6)
assert(not find "pig_lucky", "another seat's kill brought a big win")
wait_gone("golden_pig_reward", 15)
sitting.settle()
