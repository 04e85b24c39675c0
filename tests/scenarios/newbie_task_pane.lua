-- In a beginners' room a newcomer's task has a pane beside its dock button instead of the task bar: it slides out with
-- the task, points at the lock button for the lock task, and keeps out once the task is done, until it is claimed.
local layout = require "lib.layout"
local sitting = require "lib.sitting"
standin.robots(1)
standin.schedule "waves"
login()
enter_room(28001)
wait "skill_lock"
wait_gone "loading"
wait("btnFreeNewbieTask", 5)
wait_until(function() return find "overlay/Root/name" and text "overlay/Root/name" == "使用锁定" end, 3)
assert(not find "newbie_task_title" and not find "eff_rwks_ziti", "no task bar in a beginners' room")
wait("overlay/free_guide_hint", 6)
sleep(0.6)
shot "hint"

tap "skill_lock"
wait_gone("overlay/free_guide_hint", 2)
wait("overlay/Root/flag", 5)
assert(text "overlay/Root/track/count" == "1/1")
sleep(5)
assert(find "overlay/Root/flag", "a finished task keeps its pane out")
shot "done"

-- The boss's warning band comes first: the pane steps aside behind its button while the band is up, and comes back
-- once it has gone.
local function pane_out() return layout.box(find "overlay/Root")[3] > layout.box(find "btnFreeNewbieTask")[3] + 0.4 end
assert(pane_out())
standin.spawn "boss_1505"
wait "warnings/detail"
sleep(0.8)
assert(not pane_out(), "the task pane covers the warning band")
shot "band"
wait_gone("warnings/detail", 5)
sleep(0.8)
assert(pane_out() and find "overlay/Root/flag", "the pane did not come back")
wait("overlay/free_guide_hint", 2)
shot "after_the_band"
standin.clear_sea()
local gold = standin.gold()
tap "overlay/Root/flag"
wait_until(function() return standin.gold() == gold + 3000 end, 3)
wait_until(function() return text "overlay/Root/name" == "捕获任意鱼5条" end, 5)
sleep(0.5)
shot "next"
tap "btnFreeNewbieTask/btn"
sleep(0.8)
tap "btnFreeNewbieTask/btn"
sleep(0.8)
sitting.settle()
