-- The table tournament in room 28002, by touch from the lobby: the room's card shows the hours, and at the table the
-- count-down, the start, the score that catches raise, the last seconds, the end with the standings and the prize,
-- which reaches the wallet once: it ends on the server's balance.
local sitting = require "lib.sitting"
local ROOM, LOCK = 28002, 3101

standin.set { weapon = 2134, gold = 400000, level = 100 }
standin.robots(1)
standin.catches("always")
standin.schedule("waves")
set("standin.tournament", "25")
login()
wait("room_28002/tournament_room/plate")
sleep(0.5)
shot "lobby"

enter_room(ROOM)
wait("tournament_board", 20)
sleep(0.5)
shot "waiting"

wait("tournament_count_down/number", 40)
sleep(1.2)
shot "count_down"
wait_until(function() return text("tournament_board/state"):find("剩余") ~= nil end, 20)
shot "started"

local scored = sitting.count("tournament_refresh")
wait_until(function()
    sitting.hunt(1)
    return text("tournament_board/row1/score") ~= "0" and scored.times > 2
end, 60)
sleep(0.3)
shot "scoring"

-- Half a minute before the end the player stops firing and lets every catch land, so that the prize alone moves the
-- balance; the last seconds are counted down.
local function secondsLeft()
    local minutes, seconds = text("tournament_board/state"):match("(%d+):(%d+)")
    return minutes and minutes * 60 + seconds or 0
end
wait_until(function()
    sitting.hunt(1)
    return secondsLeft() <= 30
end, 200)
sitting.settle()
local gold, diamonds, locks = standin.gold(), standin.diamonds(), standin.item(LOCK)
wait("tournament_count_down/number", 40)
sleep(1.5)
shot "ending"
wait("tournament_result/btnOk", 20)
sleep(0.6)
shot "result"
assert(text("tournament_result/row1/place") == "1")
assert(text("tournament_result/row1/name") == standin.player().name, "the own row leads")
assert(standin.gold() == gold + 30000 and standin.diamonds() == diamonds + 10 and standin.item(LOCK) == locks + 1,
    ("the first place's prize was not paid: %d gold, %d diamonds, %d locks more"):format(standin.gold() - gold,
        standin.diamonds() - diamonds, standin.item(LOCK) - locks))
tap "tournament_result/btnOk"
wait_gone "tournament_result"
wait("reward_5/btnClose", 10)
sleep(0.8)
shot "reward"
tap "reward_5/btnClose"
wait_gone "reward_5"

-- Paid once: the next match's count-down comes, and nothing more.
sitting.settle()
assert(standin.gold() == gold + 30000, "the prize was paid twice")
assert(Bag.GetItemCount(LOCK) == standin.item(LOCK))
