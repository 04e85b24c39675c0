-- Auto-fire shoots without a finger, uses up the chosen skills but no diamonds, and stops when told or broke.
local hud = require "lib.hud"
standin.schedule "waves"
standin.catches "never"
hud.sit { items = { [3101] = 1, [3104] = 1 } }
local gold, diamonds = standin.gold(), standin.diamonds()

tap "skill_auto"
tap "IsLock"
tap "IsFury"
tap "GoldFish"
sleep(0.3)
shot "window"
tap "btnStart"
wait_until(function() return Game.play.isSkillFury and hud.me().lockFishId > 0 end)
sleep(2)
shot "running"
-- The ring around the button turns while auto fire is at work.
local ring = find "skill_auto/effect"
local turned = ring.localEuler.z
sleep(0.2)
assert(ring:GetComponent("EffectRotate") and ring.active and ring.localEuler.z ~= turned, "the auto fire ring stands still")

-- A window over the sea holds the cannon until it closes.
hud.menu "btnFishBook"
wait "fish_book"
sleep(1.5)
local held = standin.gold()
sleep(2)
assert(AutoFire.pauseAutoFire and standin.gold() == held, "nothing is fired behind a window")
tap "fish_book/btnClose"
wait_gone "fish_book"
sleep(2)
assert(not AutoFire.pauseAutoFire and standin.gold() < held, "firing goes on once it closes")
wait_until(function() return Game.play.isSkillLock and hud.me().lockFishId > 0 end, 25)
wait_until(function() return not Game.play.isSkillLock end, 25)
gold = standin.gold()
sleep(4)
assert(standin.gold() < gold and standin.diamonds() == diamonds and not find "message_box")

standin.catches "chance"
sleep(10)
tap "skill_auto"
assert(wait "IsFury":GetComponent("Toggle").isOn, "the settings are kept")
tap "btnStop"
hud.settle()
assert(not Game.play.isSkillAuto and not find "skill_auto/running")

standin.catches "never"
standin.set { gold = 55 }
hud.settle()
tap "skill_auto"
tap "btnStart"
-- The 5 coins left pay for no shot: they wait for the relief, which pays them back with it.
wait_until(function() return standin.gold() < 10 and not Game.play.isSkillAuto end)
hud.settle()
