-- A match's timed task: the banners, the panel with its targets and countdown, the cup that carries the prize to the
-- score; then a failed task, after which the next one's catches show the server's score as it stands.
local sitting = require "lib.sitting"
standin.set{weapon = 2121, gold = 300000}
standin.catches("always")
standin.robots(0)
login()

local function clear()
    while find "level_up/btnGet" do tap "level_up/btnGet"; sleep(0.5) end
end
local function server_score() return standin.player().notes.arenaMatch.score end
local function shown_score() return tonumber(text("arena_pro_left/textScore")) end

tap("arena_btn/Button")
wait("arena_main")
sleep(0.6)
tap("btnStart")
wait("arena_pro_left")

wait("arena_begin", 30)
assert(played("arena_task_ready") == 1, "the task's announcement is heard")
sleep(0.6)
shot("ready")
local panel = wait("arena_task_title", 10)
sleep(1.2)
assert(text("arena_task_title/textTime"):match("^0[01]:%d%d$"), text("arena_task_title/textTime"))
shot("task")

-- Hunting catches the targets, which the server counts; the prize waits for the cup before it joins the score.
local won = sitting.count("arena_task", function(args) return args[1].action == "finish" end)
for _ = 1, 40 do
    if won.times > 0 then break end
    sitting.hunt(1)
end
assert(won.times == 1, "the task never finished")
if find("arena_congratulations") then
    clear()
    shot("won")
    sleep(8)
else
    sleep(4)
end
sleep(1)
assert(shown_score() == server_score(), ("shown %d, the server has %d"):format(shown_score(), server_score()))

-- A failed task, then the next one: the scores that follow show as the server counts them.
standin.push("tlmt_task", {action = "ready", taskId = 1, score = 300, timeLong = 60})
standin.push("tlmt_task", {action = "start", taskId = 1, score = 300, timeLong = 60})
sleep(1)
standin.push("tlmt_task", {action = "finish", taskId = 1, score = 0, timeLong = 60})
wait("arena_failure")
clear()
sleep(0.6)
shot("failed")
standin.push("tlmt_task", {action = "ready", taskId = 2, score = 200, timeLong = 60})
local before = server_score()
repeat sitting.hunt(1) until server_score() > before
sleep(1)
assert(shown_score() == server_score(), ("shown %d, the server has %d"):format(shown_score(), server_score()))
sitting.settle()
