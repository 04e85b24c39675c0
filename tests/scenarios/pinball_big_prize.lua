-- Gauge C fills and the big prize drops its balls; with the game's last ball the full gauges A and B pay their items.
local pinball = require "lib.pinball"

standin.set { items = { [3588] = 3 }, notes = { pinball = { a = 4, filled_a = true, b = 4, filled_b = true, c = 7 } } }
login()
wait("ballinko_heat_pro", 15)
sleep(4.5)
shot "armed"
local seen = false
for ball = 0, 2 do
    wait("boardFree/arrow", 30)
    tap("boardFree/slot" .. ball)
    wait_gone("boardFree/arrow", 2)
    wait_until(function()
        return (find "boardFree/finish" or find "boardFree/arrow" or find "ballinko_pro_reward") ~= nil
    end, 30)
    if find "boardFree/finish" then
        seen = true
        sleep(0.8)
        shot "big_prize"
        sleep(4.6)
        shot "extra_balls_1"
        sleep(0.3)
        shot "extra_balls_2"
        sleep(0.3)
        shot "extra_balls_3"
    end
end
assert(seen, "the big prize never came")
assert(played "activity_ballinkoheat_bounce_middle_pop" > 0 and played "activity_ballinkoheat_bounce_middle" > 0)
wait("ballinko_pro_reward", 40)
assert(find "ballinko_pro_reward/re1" and find "ballinko_pro_reward/re2" and not find "ballinko_pro_reward/re3")
pinball.finish("ballinko_heat_pro", "reward")
pinball.settled()
assert(standin.item(3101) >= 3)
