-- The treasure map in room 28003: compasses dropped by catches fly to its button and offer the map; the compass
-- spins, the ship sails round the spiral, finds gold and compasses, hunts and kills the pirate, takes two teleports
-- and reaches the island. Sitting again credits no old drop twice. The wallet ends on the server's figures.
local sitting = require "lib.sitting"
local hud = require "lib.hud"
local COMPASS = 3559
local wallet = HandlerPlayerProperty.inst

-- From step 0: gold on 2, compasses on 4, the corner 6, the pirate on 8, the teleport 10 to 14, an item on 15, the
-- corners 16 and 19, gold on 20, the teleport 22 to 27, gold on 29, the corner 30, then 31 and the island on 33.
set("standin.corsair_rolls", "2,2,2,2,2,1,1,3,1,2,2,1,1,2")
standin.set { weapon = 2127, items = { [COMPASS] = 14 } }
standin.robots(0)
standin.catches("always")
standin.schedule("waves")
login()
enter_room(28003)
standin.set { level = 100 }  -- no level-up window comes between
wait("game_ui_corsair", 20)
shot "button"

wait_until(function()
    sitting.hunt(1)
    return standin.item(COMPASS) > 14
end, 90)
sleep(0.3)
shot "compass_flying"
wait("corsair_start", 20)
sleep(0.5)
shot "offer"
assert(select(2, hud.place "corsair_start/mask") == "Popup", "the offer's shade lies under the battle's shows")
-- A reached achievement waits while the offer and the map are open, which it would cover.
standin.push("game", {action = "get_achievement_detail", ret = {main_id = 1, sub_id = 1, active_achievement_id = 10101,
    achievement_point = 5, title = "string_ach_10101", icon = "icon_gold"}})
sleep(0.5)
assert(not find "slot1", "a notice covers the offer")
tap "corsair_start/btnEnter"
wait("main/map", 10)
sleep(1)
shot "map"

-- The nodes in the order that the ship visits them, as the stand-in lays them: round the rim and inwards.
local spiral = {}
do
    local top, bottom, left, right = 0, 4, 0, 6
    while #spiral < 35 do
        for c = left, right do if #spiral < 35 then spiral[#spiral + 1] = top * 7 + c end end
        for r = top + 1, bottom do if #spiral < 35 then spiral[#spiral + 1] = r * 7 + right end end
        if top < bottom then for c = right - 1, left, -1 do if #spiral < 35 then spiral[#spiral + 1] = bottom * 7 + c end end end
        if left < right then for r = bottom - 1, top + 1, -1 do if #spiral < 35 then spiral[#spiral + 1] = r * 7 + left end end end
        top, bottom, left, right = top + 1, bottom - 1, left + 1, right - 1
    end
end

-- The sail button covers none of the nodes that the next move may reach.
local function clear_ahead()
    local button = wait "main/moveBtn"
    local middle = button:ToWorld(Vec3(0, 0, 0))
    local corner = button:ToWorld(Vec3(button.size.x / 2, button.size.y / 2, 0))
    local step = standin.player().notes.corsair.step or 0
    for ahead = step + 2, math.min(step + 4, 35) do
        local node = find("main/map/nodes/" .. spiral[ahead])
        local at = node:ToWorld(Vec3(0, 0, 0))
        local reach = node:ToWorld(Vec3(node.size.x / 4, node.size.y / 4, 0))
        local covered = math.abs(at.x - middle.x) < (corner.x - middle.x) + (reach.x - at.x)
            and math.abs(at.y - middle.y) < (corner.y - middle.y) + (reach.y - at.y)
        assert(not covered, ("the sail button at step %d covers node %d"):format(step, spiral[ahead]))
    end
end

-- Sails once: the compass spins unless the move is a teleport, and the ship arrives.
local function sail(pictures)
    local moves = standin.requests("game/pirate_move")
    tap "main/moveBtn"
    wait_until(function() return standin.requests("game/pirate_move") > moves end)
    if pictures then
        sleep(1.2)
        shot(pictures)
    end
    wait_until(function() return find "main/moveBtn" ~= nil or find "corsair_reward" or find "hunting_game" end, 20)
    if find "main/moveBtn" then clear_ahead() end
    -- The server has counted the reward before the panel adds it: the panel must not count it again.
    for _ = 1, 12 do
        local shown, held = wallet:GetItemCount(COMPASS), standin.item(COMPASS)
        assert(not find "corsair_reward" or shown == held, ("the panel shows %d compasses, the server %d"):format(shown, held))
        sleep(0.1)
    end
end

local function collect(picture, daily)
    wait("corsair_reward", 10)
    sleep(0.6)
    if picture then shot(picture) end
    tap "corsair_reward/btnGet"
    wait_gone "corsair_reward"
    -- What was taken is gone from its node, also once the ship sails on.
    local node = not daily and spiral[(standin.player().notes.corsair.step or 0) + 1]
    if node then assert(#find("main/map/nodes/" .. node).children == 0, "a prize taken stays on the map") end
end

sail("spin")
collect("gold")
sail()
collect()
sail()
sail()
wait("hunting_game", 10)
sleep(0.5)
shot "hunt"
-- The kill pays what the server gave with the move, so no double for a quick one is promised.
assert(find "hunting_game/prize/over" and not find "hunting_game/prize/double", "the hunt promises a double")

-- Stops the needle on the mark, shot after shot, until the pirate falls. Both turn about the hub: the needle's foot
-- and the mark's point sit on it, and the needle is on target when its tip points where the mark's fan opens.
local function ends(path, far)
    local o = find("hunting_game/aim/" .. path)
    local near = o:ToWorld(Vec3(0, -o.size.y * o.pivot.y, 0))
    local tip = o:ToWorld(Vec3(0, o.size.y * (1 - o.pivot.y), 0))
    if far == "bottom" then near, tip = tip, near end
    return near, tip
end
local function on_mark()
    local foot, tip = ends("needle", "top")
    local point, fan = ends("mark", "bottom")
    assert(math.abs(foot.x - point.x) + math.abs(foot.y - point.y) < 3, "the needle and the mark turn about different points")
    local a = math.deg(math.atan(tip.y - foot.y, tip.x - foot.x))
    local b = math.deg(math.atan(fan.y - point.y, fan.x - point.x))
    return math.abs((a - b + 540) % 360 - 180) <= 5
end
local shots = 0
while not find "hunting_game/corsair_reward" do
    wait("hunting_game/attackBtn", 10)
    tap "hunting_game/attackBtn"
    if shots == 0 then
        sleep(0.4)
        shot "aim"
    end
    wait_until(on_mark, 10)
    tap "hunting_game/attackBtn"
    shots = shots + 1
    if shots == 1 then
        sleep(1.05)
        shot "hit"
    end
    -- Seven shots on the mark fell him; a tap that lands a frame late is only a good one, so allow for a few.
    assert(shots <= 10, "the pirate outlived ten shots on the mark")
    wait_until(function() return find "hunting_game/attackBtn" ~= nil or find "hunting_game/corsair_reward" ~= nil end, 10)
end
sleep(0.6)
shot "pirate_killed"
tap "hunting_game/corsair_reward/btnGet"
wait_gone "hunting_game"

sail()               -- onto the teleport, which carries the ship on by itself
wait_until(function() return standin.requests("game/pirate_move") == 6 end)
sleep(3)
shot "after_teleport"
sail()
collect()
sail()
sail()
sail()
collect()
sail()               -- the second teleport
wait_until(function() return standin.requests("game/pirate_move") == 12 end)
sleep(3)
sail()
collect()
sail()
sail()
sail()               -- the island
collect("island")
wait("corsair_level", 10)
sleep(0.6)
shot "routes"
tap "corsair_level/btnClose"
wait_gone "corsair_level"
assert(standin.player().notes.corsair.mission == 2, "the island did not end the route")

-- The server has no compass left while the window still shows some: the move is refused and the button comes back.
local moves = standin.requests("game/pirate_move")
standin.set { items = { [COMPASS] = 0 } }
tap "main/moveBtn"
wait_until(function() return standin.requests("game/pirate_move") == moves + 1 end)
wait("main/moveBtn", 5)
standin.set { items = { [COMPASS] = 4 } }

tap "main/btnDaily"
wait "corsair_treasure"
sleep(0.5)
shot "treasure"
local gold = standin.gold()
tap "corsair_treasure/claim"
collect(nil, true)
assert(standin.gold() == gold + 50000)
-- The button claims whatever its face says; the server refuses a treasure already taken, and nothing changes.
assert(find "corsair_treasure/tomorrow")
local claims = standin.requests("game/get_pirate_daily_reward")
tap "corsair_treasure/btnGet"
wait_until(function() return standin.requests("game/get_pirate_daily_reward") == claims + 1 end, 5)
sleep(0.5)
assert(find "corsair_treasure/tomorrow" and not find "corsair_reward" and standin.gold() == gold + 50000)
tap "corsair_treasure/btnClose"
assert(not find "slot1", "a notice covers the map")
tap "main/btnClose"
wait_gone "main"
wait("slot1", 3)

-- A second sitting starts with the last notice spent.
hud.menu "btnLeave"
tap "btnOk"
wait_scene("lobby", 20)
sleep(1)
if find "mode_tips/btnTipOk" then tap "mode_tips/btnTipOk" end
enter_room(28003)
wait("game_ui_corsair", 20)
sleep(0.5)
assert(not find "corsair_item", "an old drop flew again")
sleep(2)
wait_until(function() return wallet:GetItemCount(COMPASS) == standin.item(COMPASS) end, 40)

-- Compasses from no fish fly nowhere and ask for no limit tip; a notice of the limit alone shows it.
standin.push("game", {action = "notify_pirate_info",
    res = {fishId = 0, isShowTip = true, rewards = {{name = "item:" .. COMPASS, count = 1}}}})
sleep(0.3)
assert(not find "game_ui_corsair/limit" and not find "corsair_item", "a drop without its fish shows the limit tip")
standin.push("game", {action = "notify_pirate_info", res = {fishId = 0, isShowTip = true}})
wait("game_ui_corsair/limit", 2)
sitting.settle()
