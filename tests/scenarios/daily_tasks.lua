-- The day's tasks in the activity centre: a hand shows the first box that is ready, the boxes pay once each, and the
-- last one's draw stops where the server says.
local wallet = HandlerPlayerProperty.inst

-- Enough for every box.
standin.set { notes = { daily_quest = { done = { ["6301"] = 200, ["6302"] = 100, ["6303"] = 2, ["6304"] = 10,
                                                  ["6305"] = 1000, ["6306"] = 300 } } } }
login()
tap "btnActivity"
wait "daily_task"
wait_until(function() return text "daily_task/points/value" == "100" end)
sleep(4)
shot "boxes_ready"
assert(find "box1/bubble" and find "box5/bubble", "every box is ready")
assert(find "box1/ui_yindao_click", "no hand at the first box that is ready")
assert(find "daily_task/list/viewport/content/row", "the tasks are listed")

-- A double tap opens the box once.
local box = find("box1").position * 100 -- a world unit is a hundred design units
tap(box.x, box.y)
tap(box.x, box.y)
sleep(1)
assert(standin.requests "daily_quest/reward" == 1)
-- The second tap may have closed the prize already.
if find "reward_5" then tap "reward_5/btnClose" end
wait_gone "reward_5"
wait_until(function() return not find "box1/bubble" end)
assert(not find "ui_yindao_click", "the hand stayed after a box was pressed")

-- A locked or open box shows its tip until the next touch.
tap "box1"
wait "box1/tip"
tap(0, 262)
wait_gone "box1/tip"

-- The share task's row proposes the server's share.
tap(0, 150)
wait "share/btnShare"
assert(text "share/headline" == "珊海炮手")
tap "share/btnClose"
wait_gone "share"

-- The lucky draw.
local won
EventCenter.Listen("evt_daily_box_bigreward", function(args) won = args[1] end)
tap "box5"
wait "lottery"
shot "lottery"
tap "btnGo"
wait_until(function() return standin.requests "daily_quest/reward" == 2 end)
sleep(2)
shot "lottery_running"
sleep(4)
shot "lottery_stopped"
local lit = {}
for i = 1, 8 do
    if find("veil" .. i):GetComponent("Image").color.a < 0.5 then table.insert(lit, i) end
end
assert(#lit == 1, "the light stops on one cell")
assert(lit[1] == won, "the light stops on the server's cell")
assert(played "lucky_strike_draw" == 1)
assert(played(won - 1 == 5 and "lucky_strike_yellow" or "lucky_strike_purple") == 1, "the stop's own sound")
wait "reward_5"
tap "reward_5/btnClose"
wait_gone "lottery"
wait_until(function() return not find "box5/bubble" end)
sleep(3)
assert(wallet.gold == standin.gold(), ("shown %d, held %d"):format(wallet.gold, standin.gold()))
assert(wallet.diamond == standin.diamonds())
