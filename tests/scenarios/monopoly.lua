-- The board game from the lobby's button: rockets, a ladder, a slide's foot, gifts and a bonus, a level finished,
-- the daily treasure and a dice task claimed, and a roll that the server refuses. The wallet ends on the server's.
local DICE, FURY = 3564, 3104
local wallet = HandlerPlayerProperty.inst

-- From cell 0: a rocket 6 to 15, a gift on 18, dice on 20, a rocket 23 to 31, a bonus on 36, a ladder 38 to 57, a gift
-- on 58 and the end on 60; then two steps on the second level make ten dice today.
set("standin.monopoly_dice", "6,3,2,3,5,2,1,2,1,1")
standin.set { weapon = 2127, items = { [DICE] = 12 } }
login()
wait "btnMonopolyLobby"
shot "lobby"
require("lib.dock_column").reveal "btnMonopolyLobby"
local function hears(tune)
    for _, event in ipairs(sounding()) do
        if event == tune then return true end
    end
    return false
end
assert(hears "bg_lobby")
tap "btnMonopolyLobby"
wait("monopoly/monoRoot", 20)
sleep(1)
shot "board"
assert(hears "activity_anniversary_bgm_monopoly" and not hears "bg_lobby", "the board's tune takes the lobby's place")

-- Every cell of the board stays clear of the frame's title bar and buttons, whatever the window's shape.
local layout = require "lib.layout"
local box, overlap = layout.box, layout.overlap
local FRAME = { "monoRoot/top", "btnClose", "btnLevel", "btnGetDice", "btnDaily", "roll/rollButton", "roll/cup" }
for _, size in ipairs { { 1136, 640 }, { 1024, 768 }, { 1680, 720 } } do
    resize(size[1], size[2])
    sleep(0.4)
    shot(("board_%dx%d"):format(size[1], size[2]))
    local cells = 0
    for cell = 1, 60 do
        local object = find(("row%d/cell%d"):format((cell - 1) // 10, cell))
        if object then
            cells = cells + 1
            for _, part in ipairs(FRAME) do
                local over = find(part)
                assert(not (over and overlap(box(object), box(over))),
                    ("at %dx%d, %s covers cell %d"):format(size[1], size[2], part, cell))
            end
        end
    end
    assert(cells >= 50, "the board's cells were not found")
end
resize(1136, 640)
sleep(0.4)

local seen = {}
local function once(name)
    if seen[name] then return end
    seen[name] = true
    shot(name)
end

-- Rolls once and collects what each step gives, until the board is idle again.
local function roll(pictures)
    local ended = standin.requests("game/monopoly_task_notify")
    tap "rollButton"
    sleep(0.3)
    if pictures then shot(pictures .. "_shake") end
    wait_until(function()
        if find "monopoly_reward" then
            sleep(0.6)
            once "step_reward"
            tap "monopoly_reward/btnGet"
            wait_gone "monopoly_reward"
        elseif find "monopoly_finish" then
            sleep(0.6)
            once "level_done"
            tap "monopoly_finish/btnGet"
            wait_gone "monopoly_finish"
        elseif find "monopoly_level" then
            sleep(0.6)
            once "levels"
            tap "monopoly_level/btnClose"
            wait_gone "monopoly_level"
        end
        return standin.requests("game/monopoly_task_notify") > ended
    end, 40)
    sleep(0.5)
end

roll("first")        -- the rocket from 6
roll()
roll()
roll()               -- the rocket from 23
roll()
sleep(0.1)
tap "rollButton"     -- the ladder from 38
sleep(2.2)
shot "ladder"
wait_until(function() return not find "inputMask" and standin.requests("game/monopoly_move") == 6 end)
sleep(3)
roll()
roll()               -- the end of the first level
assert(standin.player().notes.monopoly.mission == 2, "still on the first level")
roll()
roll()               -- the tenth die of the day opens the treasure
wait("monopoly_treasure", 10)
sleep(0.6)
shot "treasure"
-- The prize's bubble names it, beside it and clear of the lines above, and a tap anywhere shuts it.
tap "monopoly_treasure/prize/frame"
assert(text "monopoly_treasure/info/title" ~= "" and find "monopoly_treasure/infoClose", "the prize's bubble is shut")
for _, part in ipairs { "intro", "goal", "prize/frame", "prize/count" } do
    assert(not layout.covers("monopoly_treasure/info", "monopoly_treasure/" .. part), "the bubble covers " .. part)
end
shot "treasure_bubble"
tap "monopoly_treasure/infoClose"
assert(not find "monopoly_treasure/info" and not find "monopoly_treasure/infoClose")
local gold = standin.gold()
tap "monopoly_treasure/claim"
wait "monopoly_reward"
tap "monopoly_reward/btnGet"
wait_gone "monopoly_reward"
assert(standin.gold() == gold + 30000, "the treasure paid nothing")
tap "monopoly_treasure/btnClose"
wait_gone "monopoly_treasure"
-- Opened again the same day, it offers nothing more until tomorrow.
tap "btnDaily"
wait "monopoly_treasure/tomorrow"
assert(not find "monopoly_treasure/claim" and not find "monopoly_treasure/go", "the claimed treasure still offers a way")
sleep(0.6)
shot "treasure_claimed"
tap "monopoly_treasure/btnClose"
wait_gone "monopoly_treasure"

-- The task of five rolls pays two dice.
tap "btnGetDice"
wait "monopoly_get_dice"
sleep(0.6)
shot "tasks"
local dice = standin.item(DICE)
tap "monopoly_get_dice/btnGet"
wait_until(function() return standin.item(DICE) == dice + 2 end)
sleep(1)
tap "monopoly_get_dice/btnClose"
wait_gone "monopoly_get_dice"
sleep(3)

-- The server has no die left while the window still shows some: the roll is refused and the button stays live.
local moves = standin.requests("game/monopoly_move")
standin.set { items = { [DICE] = 0 } }
tap "rollButton"
wait "monopoly_get_dice"
assert(standin.requests("game/monopoly_move") == moves + 1)
tap "monopoly_get_dice/btnClose"
standin.set { items = { [DICE] = 1 } }
wait_until(function() return wallet:GetItemCount(DICE) == 1 end)
roll()
assert(standin.requests("game/monopoly_move") == moves + 2, "the button stayed dead after the refusal")

sleep(2)
wait_until(function() return wallet.gold == standin.gold() end, 60)
assert(wallet.diamond == standin.diamonds())
assert(wallet:GetItemCount(DICE) == standin.item(DICE), ("dice shown %d, held %d"):format(wallet:GetItemCount(DICE), standin.item(DICE)))
assert(wallet:GetItemCount(FURY) == standin.item(FURY))
shot "end"

-- With the last die spent the ways to more open by themselves. The close leads to the season's hall, and back.
wait "monopoly_get_dice"
tap "monopoly_get_dice/btnClose"
wait_gone "monopoly_get_dice"
tap "monopoly/btnClose"
wait "anniversary_main"
sleep(0.6)
shot "season_hall"
assert(hears "activity_bgm_anniversary" and not hears "activity_anniversary_bgm_monopoly" and not hears "bg_lobby")
tap "anniversary_main/btnBoard"
wait("monopoly/monoRoot", 10)
sleep(1)
assert(hears "activity_anniversary_bgm_monopoly" and not hears "activity_bgm_anniversary" and not hears "bg_lobby")

-- A jump from a cell with neither rocket nor transfer on it still takes the piece there, and the move ends.
local ended = standin.requests("game/monopoly_task_notify")
local steps = { { type = "empty" }, { type = "empty" }, { type = "empty" } }
standin.push("game", { action = "monopoly_move", code = 0,
    move_result = { spin_num = 1, move_path_list = { 2, 3, 7 }, move_reward_list = steps, lottery_count = 0 } })
wait_until(function() return standin.requests("game/monopoly_task_notify") > ended end, 10)
local piece, cell7 = find("chessRoot").anchoredPosition, { x = (6 - 5) * 104.5 + 52.25, y = (0 - 3) * 106 + 53 }
assert(math.abs(piece.x - cell7.x) < 1 and math.abs(piece.y - cell7.y) < 1, ("the piece stopped at %g, %g"):format(piece.x, piece.y))
wait "monopoly_get_dice"
tap "monopoly_get_dice/btnClose"
wait_gone "monopoly_get_dice"

-- Left by its close and then the hall's way back, the board hands the lobby its music again.
tap "monopoly/btnClose"
wait "anniversary_main"
tap "anniversary_main/btnBack"
wait_gone "anniversary_main"
sleep(0.3)
assert(hears "bg_lobby" and not hears "activity_bgm_anniversary", "the lobby's music comes back")
