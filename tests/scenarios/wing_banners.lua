-- A wing whose skill is on says so over the own seat when its skill is at work, one banner at a time.
local hud = require "lib.hud"
standin.robots(0)
standin.schedule "waves"
standin.catches "never"
hud.sit { items = { [3901] = 1, [3904] = 1, [3102] = 1 } }
wait_until(function() return Wing.prolong and Wing.furyUp end)
local diamonds = standin.diamonds()

tap "skill_freeze"
wait_until(function() return Game.play.isSkillFrozen end)
wait_until(function() return find "wing_tip" ~= nil end, 3)
sleep(0.3)
shot "skill"
-- Two at once take turns.
WingTip.Inst:Show(WingTip.furyUp)
WingTip.Inst:ShowSprite("fish_text_launch")
sleep(0.4)
shot "rage"
sleep(1.4)
shot "launch"
hud.settle()
assert(standin.item(3102) == 0 and standin.diamonds() == diamonds)
