local hud = require "lib.hud"
standin.robots(0)
standin.schedule "waves"
standin.catches "always"
hud.sit { items = { [3903] = 1 }, notes = { lotteryFishNum = 5, lotteryPool = 1500000 } }
sleep(2)
tap "btnBonus"
local c = find "counter"
for i = 1, 12 do
    sleep(0.25)
    print("t", i * 0.25, "scale", c.localScale.x, IsAlive(c))
end
tap "btnBonus"
sleep(0.3)
hold(0, 0, 0.5)
for i = 1, 12 do
    sleep(0.25)
    print("t2", i * 0.25, "scale", c.localScale.x, IsAlive(c))
end
