-- A newcomer's tasks: at an ordinary table a caption announces the task and its bar takes the task slot; the lock used
-- at the table completes it, the claim pays it and the next task comes. In a beginners' room the task's pane points at
-- the lock button instead.
local layout = require "lib.layout"
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local done = { taken = 3 }
standin.set { weapon = 2134, items = { [3101] = 3 },
              notes = { fowfmpqft = { ["28001"] = done, ["28002"] = done, ["28003"] = { taken = 4 } } } }
standin.robots(1)
login()
enter_room(28003)
wait "skill_lock"
wait_gone "loading"
wait("eff_rwks_ziti", 5)
sleep(0.4)
shot "caption"
wait("newbie_task_title", 6)
wait_gone "eff_rwks_ziti"
assert(text "newbie_task_title/taskName" == "使用锁定" and text "newbie_task_title/count" == "0/1")
sleep(0.5)
shot "bar"

-- Left alone, the lock task points at its button after ten seconds.
assert(not find "newbie_task_title/lockTips")
wait("newbie_task_title/lockTips", 11)
shot "lock_tip"
local gold = standin.gold()
tap "skill_lock"
wait_gone("newbie_task_title/lockTips", 2)
wait("newbie_task_title/complete", 5)
assert(NewbieTaskModel.taskInfo.isFinish and text "newbie_task_title/count" == "1/1")
sleep(0.8)
shot "done"
tap "newbie_task_title/ground"
wait_until(function() return standin.player().notes.newbie_task.step == 1 end, 3)
assert(standin.gold() == gold + 3000 - 0, "the claim pays the task's coins once")
wait_gone("newbie_task_title/panel", 2)
sleep(0.6)
shot "claimed"
wait_gone("newbie_task_title", 6)
wait("eff_rwks_ziti", 4)
wait("newbie_task_title", 6)
assert(text "newbie_task_title/taskName" == "捕获任意鱼5条")
sleep(0.5)
shot "next"
-- The fish of the goal stays inside the bar's rim.
do
    local fish, rim = layout.box(wait "newbie_task_title/goalFish"), layout.box(wait "newbie_task_title/rim")
    local inset = (rim[3] - rim[1]) * 6 / 264
    assert(fish[1] >= rim[1] + inset and fish[2] >= rim[2] and fish[4] <= rim[4], "the goal's fish sticks out of the bar")
end
tap "newbie_task_title/ground"
sleep(0.5)
assert(standin.player().notes.newbie_task.step == 1, "an unfinished task pays nothing")
sitting.settle()
