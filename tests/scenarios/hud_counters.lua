-- The auto-lock wing, the bonus counter and the reminders, from the right-hand seat.
local hud = require "lib.hud"
standin.robots(0)
standin.seat(2)
standin.schedule "none"
standin.catches "always"
hud.sit { items = { [3101] = 5, [3106] = 1, [3903] = 1 }, notes = { lotteryFishNum = 3, lotteryPool = 1000 } }
assert(Wing.autoLock and text "caught/Text" == "3/5")

tap "skill_lock"
standin.spawn "summon_1"
wait_until(function() return Lottery.lotteryFishNum == 4 end, 15)
sleep(1.2)
shot "bonus"
local pool = standin.player().notes.lotteryPool
assert(pool > 1000 and Lottery.lotteryPool == pool and text "counter/pool" == Utils.MoneyFormat(pool, 6))
wait_until(function() return wait "counter".localScale.x == 0 end, 4)

standin.spawn "summon_2"
wait "counter/enough"
sleep(1.2)
shot "enough"
wait_until(function() return not Game.play.isSkillLock end, 20)
hud.settle()

-- A boss counts when its show has ended.
standin.spawn "boss_1501"
tap "skill_lock"
wait_until(function() return standin.player().notes.lotteryFishNum == 6 end, 18)
sleep(0.5)
assert(Lottery.lotteryFishNum == 5)
wait_until(function() return Lottery.lotteryFishNum == 6 end, 40)
local surplus = Lottery.lotteryPool - standin.player().notes.lotteryPool
assert(math.abs(surplus - 1500000 / 9) < 1, "the estimate also counts the dropped laser")
wait_until(function() return not Game.play.isSkillLock end, 20)

standin.catches "never"
standin.schedule "waves"
tap "skill_auto"
tap "btnStart"
for _, tip in ipairs { "lock", "super" } do
    wait("player_tips/bar", 60)
    sleep(0.5)
    shot("tip_" .. tip)
    wait_gone "player_tips/bar"
end

spawn("ui/dev/auto_fire_debug", wait "View")
spawn("ui/dev/true_balances", wait "View")
tap "auto_fire_debug/IsFury"
assert(AutoFire.IsFury and wait "auto_fire_debug/IsNormal":GetComponent("Toggle").isOn)
shot "debug"
