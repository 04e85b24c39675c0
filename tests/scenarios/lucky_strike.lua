-- The lucky strike from the lobby's button: the free draw, source crystals bought with conches, a draw of five stops,
-- and a box of the points ladder; the light stops on the cells that the stand-in paid, and the wallet follows it.
local sizes = require "lib.sizes"
local wallet = HandlerPlayerProperty.inst
local CONCHES, TORPEDO, FREE_TORPEDO, LASER, CANNON = 104, 3122, 3725, 3106, 3513

local function settled()
    for _, id in ipairs { FREE_TORPEDO, LASER, CANNON } do
        if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() and wallet.conch == standin.item(CONCHES)
end

-- The board's cells that are lit at the end of a draw, counted from 0.
local function stopped_cells()
    local flips = find("board"):GetComponent("LoopFlash").flips
    table.sort(flips)
    return flips
end

-- The stops of the last draw, as the stand-in sent them.
local last_order
NetCenter.ListenHot("game_second_anniversary_lottery_reward", function(message)
    last_order = (message.result or message).res_order
end)
-- The ring's prizes, as the stand-in lists them.
local board
NetCenter.ListenHot("game_second_anniversary_lottery_info", function(message)
    board = (message.result or message).activity_info.board
end)

-- What the cells of the last draw hold together, by item.
local function board_sum(order)
    local sum = {}
    for _, cell in ipairs(order) do
        local prize = board[cell + 1]
        local id = Config.GetItemId(prize.name)
        sum[id] = (sum[id] or 0) + prize.count
    end
    return sum
end
local GOLD, DIAMONDS = 101, 102
local function paid_as_drawn(before, order, what)
    local sum = board_sum(order)
    assert(standin.gold() - before.gold == (sum[GOLD] or 0), what .. ": the gold paid is the stopped cells' gold")
    assert(standin.diamonds() - before.diamonds == (sum[DIAMONDS] or 0), what .. ": likewise the diamonds")
    assert(standin.item(FREE_TORPEDO) - before.torpedoes == (sum[FREE_TORPEDO] or 0), what .. ": likewise the torpedoes")
end

standin.set { conches = 500 }
login()
wait "btnLuckyStrike"
sleep(0.5)
shot "lobby"
sizes.shots "lobby"
sleep(0.5)
tap "btnLuckyStrike"
wait "lucky_strike"
wait_until(function() return text "date" ~= "" and text "eggs" == "0" end)
wait_until(function() return find "cell1/icon":GetComponent("Image").sprite ~= nil end)
sleep(0.5)
shot "page"
-- The board writes its amounts as the rest of the game does: in full, or in 万 where that is exact.
local written = {}
for i = 1, 16 do written[text("cell" .. i .. "/count")] = true end
for _, count in ipairs { "×12,000", "×10万", "×2,000" } do assert(written[count], "no cell writes " .. count) end
-- The ranking lists every row that the server sent, down to the one above the player's own place.
local ranks = ActivityLuckyStrike.ranks
assert(#ranks == 5 and find("ranks/viewport/content/rank" .. #ranks) and not find("ranks/viewport/content/rank6"),
    "the ranking does not list the server's rows")
assert(text "mine/text":find("6"), "the player ranks below the five")

-- The free draw: one stop, which the light reaches and marks.
local before = { gold = standin.gold(), diamonds = standin.diamonds(), torpedoes = standin.item(FREE_TORPEDO) }
tap "btnOne"
wait_until(function() return last_order ~= nil end)
sleep(2.2)
shot "chasing"
assert(text "free" == "" and text "btnOne/Text" == "抽一次", "the spent free draw is still offered")
wait("reward_5", 12)
local order = last_order
assert(#order == 1)
local flips = stopped_cells()
assert(#flips == 1 and flips[1] == order[1], ("the light stopped on %s, the server drew %d"):format(flips[1], order[1]))
paid_as_drawn(before, order, "the free draw")
sleep(0.6)
shot "free_paid"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(settled)
wait_until(function() return text "free":find("后") ~= nil end)
shot "free_used"

-- Five crystals for conches, then a draw of five stops.
tap "btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return text "eggs" == "5" end)
assert(standin.item(CONCHES) == 500 - 5 * 20, "the crystals cost their conches")
last_order = nil
before = { gold = standin.gold(), diamonds = standin.diamonds(), torpedoes = standin.item(FREE_TORPEDO) }
tap "btnFive"
wait_until(function() return last_order ~= nil end)
wait("reward_5", 20)
local drawn = {}
for _, cell in ipairs(last_order) do drawn[cell] = true end
local lit = {}
for _, cell in ipairs(stopped_cells()) do lit[cell] = true end
for cell in pairs(drawn) do assert(lit[cell], ("the drawn cell %d is marked"):format(cell)) end
for cell in pairs(lit) do assert(drawn[cell], ("the marked cell %d was drawn"):format(cell)) end
paid_as_drawn(before, last_order, "five stops")
sleep(0.6)
shot "five_paid"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function() return text "eggs" == "0" end)
wait_until(settled)

-- Sixty points open the first box of the ladder, once.
wait_until(function() return find "box1/ready" ~= nil end)
shot "box_ready"
tap "box1"
wait "reward_5"
sleep(0.5)
shot "box_paid"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function() return find "box1/opened" ~= nil end)
local torpedoes = standin.item(FREE_TORPEDO)
Utils.LuckyStrikeBox(0)
sleep(1)
assert(standin.item(FREE_TORPEDO) == torpedoes, "a box pays once")
wait_until(settled)
assert(text "mine/text":find("60"), "the ranking counts the points")

-- Without crystals a paid draw is not sent.
local draws = standin.requests "game/second_anniversary_lottery_reward"
sleep(2.2)
tap "btnFive"
sleep(1)
assert(standin.requests "game/second_anniversary_lottery_reward" == draws)

sizes.shots "page"

-- While the light runs the centre keeps the player on the page; one who leaves anyway still sees what was paid.
tap "btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return text "eggs" == "5" end)
last_order = nil
before = { gold = standin.gold(), diamonds = standin.diamonds(), torpedoes = standin.item(FREE_TORPEDO) }
tap "btnFive"
wait_until(function() return last_order ~= nil end)
sleep(1)
assert(not find("activity_centre/btnClose"):GetComponent("Button").interactable, "the centre waits for the light")
back()
wait_gone "lucky_strike"
wait "reward_5"
paid_as_drawn(before, last_order, "five stops left early")
sleep(0.6)
shot "left_paid"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(settled)

-- A page that goes with its whole scene, here a logout while the light runs, shows nothing: the prize reaches the
-- wallet by its own time limit, and the next login shows what the stand-in paid.
tap "btnLuckyStrike"
wait "lucky_strike"
tap "btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return text "eggs" == "5" end)
last_order = nil
tap "btnFive"
wait_until(function() return last_order ~= nil end)
sleep(1)
standin.logout()
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_scene "login"
sleep(1)
login()
wait_until(settled)
