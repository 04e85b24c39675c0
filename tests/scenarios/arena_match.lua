-- A match from the lobby's dock to the result: 2,000 bullets, the seat panels, a catch's score, firing down to the last
-- bullet, the end and the result, and back in the lobby with the seat freed by the server and no leave sent.
local sitting = require "lib.sitting"
local sizes = require "lib.sizes"
local layout = require "lib.layout"
standin.set{weapon = 2121, gold = 300000}
standin.catches("always")
standin.robots(1)
login()

tap("arena_btn/Button")
wait("arena_main")
sleep(0.6)
local diamonds = standin.diamonds()
tap("btnStart")
wait_scene("game")
wait("arena_pro_left")
wait("arena_property")
sleep(1.5)
assert(text("arena_pro_left/textBullet") == "2000", text("arena_pro_left/textBullet"))
assert(text("arena_pro_left/textScore") == "0")
assert(standin.diamonds() == diamonds, "the first match of the day is free")
assert(not find "btnMonster", "the world boss's button shows at an arena table, which the boss never visits")
shot("seated")

-- Every shot takes one bullet, and a catch brings the server's score.
local fired = sitting.count("player_fire", function(args) return args[1] == Me.userId end)
sitting.hunt(4)
sleep(2)
assert(fired.times > 0 and Arena.leftBullet == 2000 - fired.times,
       ("%d shots left %d bullets"):format(fired.times, Arena.leftBullet))
local score = tonumber(text("arena_pro_left/textScore"))
assert(score > 0, "no catch scored")
local robot = standin.seated(2)
assert(robot and robot.leftBullet < 2000, "the robot plays no match")
local robotBullets = tonumber(text("arena_property/bullets"))
assert(robotBullets < 2000 and math.abs(robotBullets - robot.leftBullet) <= 12,
       ("the robot's panel shows %d bullets, the server %d"):format(robotBullets, robot.leftBullet))
shot("playing")
sizes.shots "playing"

-- The lock tip slides in at the own seat's height, clear of the match's panels at the top and of the own column of
-- the day's goals.
for _ = 1, 70 do EventCenter.Trigger("player_fire", { Me.userId }) end
wait "player_tips/bar"
local bar = find "player_tips/bar"
assert(bar.position.y < find("arena_pro_left").position.y, "the lock tip slides in under the match's panels")
sleep(0.5)
for _, part in ipairs { "rope", "clubImg", "reward1", "reward2", "scoreTips", "panel" } do
    local path = "arena_pro_left/" .. part
    assert(not (find(path) and layout.covers("player_tips/bar", path)), "the lock tip crosses the column's " .. part)
end
shot("lock_tip")

-- The day's goals: a catch past the first pays diamonds, past the second gold, each flown to the cannon.
local function score_past(goal, bullets)
    standin.set{notes = {arenaMatch = {bullets = bullets, score = goal - 1, goals = {600, 1500}}}}
    repeat sitting.hunt(1) until standin.player().notes.arenaMatch.score >= goal
    sleep(1)
end
diamonds = standin.diamonds()
score_past(600, 200)
assert(standin.diamonds() == diamonds + 20, "the first goal paid " .. standin.diamonds() - diamonds)
assert(played("drop_diamond") > 0, "no diamonds flew")
shot("first_goal")
local gold = standin.gold()
standin.set{notes = {arenaMatch = {bullets = 200, score = 1499, goals = {1500}}}}
repeat sitting.hunt(1) until standin.player().notes.arenaMatch.score >= 1500
sleep(1)
assert(standin.gold() >= gold + 50000, "the second goal paid " .. standin.gold() - gold)
sitting.settle()
score = tonumber(text("arena_pro_left/textScore"))

-- The last few bullets: the server ends the match when they have landed.
standin.set{notes = {arenaMatch = {bullets = 3, score = score, goals = {}}}}
sitting.hunt(2)
wait("arena_bullet_useup", 10)
sleep(0.6)
shot("bullets_out")
wait("arena_end", 10)
sleep(1)
assert(Arena.leftBullet == 0)
assert(tonumber(text("arena_end/totalScore")) >= score)
shot("result")
assert(not pcall(standin.seated, 1), "the server still seats the player")
tap("arena_end/btnOk")
wait_scene("lobby")
sleep(1)
assert(standin.requests("table_call/leave") == 0, "a leave was sent")
sitting.settle()
