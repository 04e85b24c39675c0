-- The buttons of the help desk, the share, the world boss and the season, each to what it opens, in the lobby and at a
-- table, and the lobby's docks clear of one another at three screen sizes.
local aimed = require "lib.aimed"
local dock_column = require "lib.dock_column"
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

-- The side columns' arrows, scrolled so that both show, cover no button; the dot that tells of a dotted button out
-- of sight sits on the arrow towards it.
local function shrunk(box, by)
    local w, h = (box[3] - box[1]) * by, (box[4] - box[2]) * by
    return { box[1] + w, box[2] + h, box[3] - w, box[4] - h }
end
local function buttons()
    local list = {}
    for _, path in ipairs { "btnLobbyShare", "member_btn", "btnMenu" } do table.insert(list, find(path)) end
    for _, slot in ipairs { "bottom01", "bottom02", "bottom03", "bottom04" } do
        for _, child in ipairs(find(slot).children) do table.insert(list, child) end
    end
    for _, column in ipairs { "left", "right" } do
        local view = layout.box(find(column .. "/viewport"))
        for _, cell in ipairs(find(column .. "/viewport/content").children) do
            local box = layout.box(cell)
            if box[2] >= view[2] - 0.01 and box[4] <= view[4] + 0.01 then table.insert(list, cell) end
        end
    end
    return list
end
local function arrows_clear(where)
    for _, arrow in ipairs { "left/arrowUp", "left/arrowDown", "right/arrowUp", "right/arrowDown" } do
        local chevron = find(arrow) and shrunk(layout.box(find(arrow)), 0.2)
        for _, button in ipairs(chevron and buttons() or {}) do
            local inner = shrunk(layout.box(button), 0.05)
            assert(not layout.overlap(chevron, inner), ("%s covers %s %s"):format(arrow, button.name, where))
        end
    end
end
-- Each button of a column, its caption too, keeps within its cell: what reached beyond would show over the next row,
-- or be cut at the column's end.
local function within_cells(where)
    for _, column in ipairs { "left", "right" } do
        for _, cell in ipairs(find(column .. "/viewport/content").children) do
            local button = cell.active and cell.children[1]
            if button and button.active then
                local box = layout.box(cell)
                for _, part in ipairs { button, button:FindDeep("caption") } do
                    local inside = layout.box(part)
                    assert(inside[2] >= box[2] - 0.005 and inside[4] <= box[4] + 0.005,
                        ("%s's %s reaches beyond its cell %s"):format(button.name, part.name, where))
                end
            end
        end
    end
end
assert(find "right/arrowDown")
within_cells "before a scroll"
arrows_clear "before a scroll"
tap "left/arrowDown"
tap "right/arrowDown"
sleep(1)
assert(find "left/arrowUp" and find "left/arrowDown")
for _, size in ipairs { { 1024, 768 }, { 1680, 720 }, { 1136, 640 } } do
    resize(size[1], size[2])
    sleep(0.5)
    arrows_clear(("at %dx%d"):format(size[1], size[2]))
    shot("lobby_" .. size[1] .. "x" .. size[2])
end
find("btnGrowth/notice"):GetComponent("GameRedDot"):SetDotVisible(true)
for _ = 1, 3 do
    tap "left/arrowDown"
    sleep(0.7)
end
wait_until(function() return find("left/moreTop"):GetComponent("Image").enabled end)
assert(layout.covers("left/moreTop", "left/arrowUp") and not layout.covers("left/moreTop", "btnLobbyShare"),
    "the dot of a button scrolled up sits on the arrow up, not on the share button")
shot "lobby_dot_above"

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
-- The boss's catch brought the boss slot machine's button too, which may push the share button down the column.
dock_column.reveal("btnShare", "leftNext")
tap "btnShare"
wait_until(function() return text "share/headline" == "珊海炮手" end)
tap "share/btnShare"
wait_gone "share"
tap "message_box/btnOk"
wait_until(function() return standin.requests "get_share_info/share_complete" == 2 end)
aimed.wait_for_wallet()
