-- A battle's notices of reached achievements: one that real play reaches, then a burst of four, which show one, then
-- two together, then the last.
local layout = require "lib.layout"
standin.robots(0)
standin.schedule("none")
standin.set{notes = {achievements = {counts = {shots = 99}}}}
login()
enter_room(28001)
wait("btnAchievement/Button")
wait_gone("loading")

hold(0, 120, 0.2)
wait("slot1", 3)
assert(text("slot1/desc") == "【炮声初响】", text("slot1/desc"))
assert(played("get_achievement_single") == 1)
shot("reached")
wait_gone("slot1", 6)

local titles = {"string_ach_10101", "string_ach_10102", "string_ach_10103", "string_ach_10104"}
for i, title in ipairs(titles) do
    standin.push("game", {action = "get_achievement_detail", ret = {
        main_id = 1, sub_id = 1, active_achievement_id = 10100 + i, achievement_point = 5 * i, title = title,
        icon = "icon_gold"}})
end
-- It grows to its size and no further, and gives the points it brings as they are.
local most = 0
for _ = 1, 20 do
    sleep(0.025)
    if find("slot1") then most = math.max(most, find("slot1").localScale.x) end
end
assert(most > 0.9 and most <= 1, "the notice grew to " .. most)
assert(text("slot1/points/value") == "5", text("slot1/points/value"))
assert(find("slot1") and not find("slot2"), "the first of the burst shows alone")
assert(played("get_achievement_single") == 2 and played("get_achievement_multi") == 0)
shot("first_of_four")
wait("slot2", 5)
assert(find("slot1"), "the next two show together")
assert(text("slot1/desc") == "【渔场新秀】" and text("slot2/desc") == "【捕鱼能手】")
assert(played("get_achievement_single") == 3 and played("get_achievement_multi") == 1)
sleep(0.4)
shot("two_together")
-- Two together keep to the top of the sea, above its middle where the fish are shot.
local lower = layout.box(find("slot2"))
assert(lower[2] > 0, "the second notice reaches down to " .. lower[2])
wait_gone("slot2", 5)
wait("slot1", 2)
assert(text("slot1/desc") == "【深海猎手】", text("slot1/desc"))
sleep(1)
assert(not layout.covers("slot1", "newbie_reward_title"), "the notice covers the red packet's bar")

-- A notice that comes while the boss's warning band is up waits until it has gone, and then shows.
wait_gone("slot1", 6)
standin.spawn "boss_1505"
wait "warnings/detail"
standin.push("game", {action = "get_achievement_detail", ret = {
    main_id = 1, sub_id = 1, active_achievement_id = 10105, achievement_point = 25, title = "string_ach_10101",
    icon = "icon_gold"}})
sleep(1)
assert(not find("slot1"), "a notice covers the warning band")
wait_gone("warnings/detail", 5)
wait("slot1", 2)
shot("after_the_warning")
wait_gone("slot1", 6)
standin.clear_sea()
standin.push("game", {action = "get_achievement_detail", ret = {
    main_id = 1, sub_id = 1, active_achievement_id = 10106, achievement_point = 30, title = "string_ach_10102",
    icon = "icon_gold"}})
wait("slot1", 2)

-- The link of a notice, and the battle's button, open the window over the sea.
tap("slot1/btnLink")
wait("achievement_main")
sleep(0.6)
assert(Achievement.main_id == 1)
shot("window_in_battle")
tap("achievement_main/btnClose")
wait_gone("achievement_main")
wait_gone("slot1", 5)
tap("btnAchievement/Button")
wait("achievement_main")
back()
wait_gone("achievement_main")
