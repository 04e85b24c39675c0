-- The buttons of the help desk, the share, the world boss and the season, each to what it opens, in the lobby and at a
-- table, and the lobby's docks clear of one another at three screen sizes.
local aimed = require "lib.aimed"
local layout = require "lib.layout"

standin.set { level = 100, weapon = 2136 }
login()
for _, button in ipairs { "btnHelp", "btnMonster", "btnLobbyShare" } do wait(button) end
shot "lobby"

-- A message from the help desk marks its button, on the button's corner and inside its column.
GameNotify.Inst:SetAIHelpMessageCount(1)
local dot, help = layout.box(wait "btnHelp/dot"), layout.box(find "btnHelp")
local middle = { (dot[1] + dot[3]) / 2, (dot[2] + dot[4]) / 2 }
assert(middle[1] > help[1] and middle[1] < help[3] and middle[2] < help[4], "the help's red dot leaves its button")
shot "help_dot"

-- The help desk tells how to reach the people who run this server.
tap "btnHelp"
wait_until(function() return (text "message_box/tips" or ""):find "管理员" ~= nil end)
sleep(0.6)
shot "help"
tap "message_box/btnOk"
wait_gone "message_box"

-- The world boss's rules and prizes, and the way to a room that it visits.
tap "btnMonster"
wait "monster_info/rank1"
assert(find "monster_info/rank3", "every rank's prizes are listed")
wait_until(function() return (text "monster_info/days" or ""):find "开放日期" ~= nil end)
sleep(0.6)
shot "monster_lobby"
-- Before the boss has been anywhere today, its history says why it is empty.
tap "monster_info/btnHistory"
wait "monster_history/empty"
assert(not find "monster_history/round1")
sleep(0.6)
shot "monster_history_empty"
tap "monster_history/btnClose"
wait_gone "monster_history"
tap "monster_info/btnClose"
wait_gone "monster_info"

-- Sharing from the lobby: the server's text and link, copied, then shared; the day's first share pays.
local diamonds = standin.diamonds()
tap "btnLobbyShare"
wait_until(function() return text "share/headline" == "珊海炮手" end)
assert(text "share/link/text" == Global.srvUrl, "without a link of the server's own, the server's address")
sleep(0.6)
shot "share"
tap "share/btnCopy"
wait "message_tips"
tap "share/btnShare"
wait_gone "share"
tap "message_box/btnOk"
wait "reward_5"
assert(standin.requests "get_share_info/share_complete" == 1)
tap "reward_5/btnClose"
wait_until(function() return standin.diamonds() == diamonds + 20 end)
aimed.wait_for_wallet()

for _, size in ipairs { { 1024, 768 }, { 1680, 720 }, { 1136, 640 } } do
    resize(size[1], size[2])
    sleep(0.5)
    shot("lobby_" .. size[1] .. "x" .. size[2])
end

-- At a table of a room that the boss visits, its button leads to the same rules, without the way there.
standin.catches "always"
standin.schedule "none"
enter_room(28002)
wait "btnMonster"
sleep(2)
shot "table"
tap "btnMonster"
wait "monster_info/rank1"
assert(not find "monster_info/btnGo", "no way to a room from a table")
-- At a table the ranks show what this room pays: 300 / 8000 of the dearest room's.
wait_until(function() return (text "monster_info/rules" or ""):find "本渔场" ~= nil end)
assert(text "monster_info/rank1/prizes/prize1/count" == Utils.FormatNumberReward(18750))
sleep(0.6)
shot "monster_table"
tap "monster_info/btnClose"
wait_gone "monster_info"

-- A boss that the player catches brings the share button, which shares that catch.
assert(not find "btnShare")
aimed.catch_boss "boss_1542"
standin.catches "never"
wait("btnShare", 30)
wait_gone("gold_bigwin", 30)
for _, size in ipairs { { 1024, 768 }, { 1680, 720 }, { 1136, 640 } } do
    resize(size[1], size[2])
    sleep(0.5)
    shot("table_" .. size[1] .. "x" .. size[2])
end
tap "btnShare"
wait_until(function() return text "share/headline" == "珊海炮手" end)
tap "share/btnShare"
wait_gone "share"
tap "message_box/btnOk"
wait_until(function() return standin.requests "get_share_info/share_complete" == 2 end)
aimed.wait_for_wallet()
