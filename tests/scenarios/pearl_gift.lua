-- The pearl event in room 28005: caught fish drop pearls that fly to the button and count up with a "+7", the full
-- task's reward is claimed from the bar, the popup shows it, and the next task starts with the pearls left over. The
-- task window shows the task and its time. The wallet and the bag end on the server's figures.
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local FURY = 3104

set("standin.pearl_drops", "7")
standin.set { weapon = 2134, level = 100 }
standin.robots(0)
standin.catches("always")
standin.schedule("waves")
login()
wait "btnPearlGift" -- the lobby's button of the event
shot "lobby_button"
-- The server's word that the event is closed takes the button down, and its word that it is open puts it back.
standin.push("game", { action = "peal_present_open_check", is_open = false })
wait_gone "btnPearlGift"
standin.push("game", { action = "peal_present_open_check", is_open = true })
wait "btnPearlGift"
require("lib.dock_column").reveal "btnPearlGift"
tap "btnPearlGift/btn"
wait "activity_pearlgift"
sleep(0.8)
shot "lobby_window"
assert(text "activity_pearlgift/bar/Text" == "0/10")
tap "activity_pearlgift/btnClose"
wait_gone "activity_pearlgift"
enter_room(28005)
wait("btnPearlGift/btn", 20)
wait_until(function() return PearlGiftData.msgPearlGiftTaskInfo ~= nil end, 10)
assert(PearlGiftData.msgPearlGiftTaskInfo.taskInfo.require_peal_count == 10)

local plus = sitting.count("ZHENZHU_CREATE")
wait_until(function()
    sitting.hunt(1)
    return plus.times >= 1
end, 60)
wait_until(function() return text "addNum" == "+7" end, 5)
sleep(0.3)
shot "plus_seven"
wait_until(function() return text "btnPearlGift/bar/Text" == "7/10" end, 5)

set("standin.pearl_drops", "4")
wait_until(function()
    sitting.hunt(1)
    return plus.times >= 2
end, 60)
wait("progress_bg/img_icon_bg/jinkuang", 8)
assert(text "jinkuang/claim" == "领取", "a full task says that its reward is to claim")
sleep(1.5)
shot "claimable"
hud.shot_sizes "claimable"
-- The extra pearl shows on the full task, and counts towards the next one.
assert(PearlGiftData.msgPearlGiftTaskInfo.taskInfo.current_peal_count == 11)
assert(text "btnPearlGift/bar/Text" == "11/10", text "btnPearlGift/bar/Text")
tap "btnPearlGift/btn"
wait "activity_pearlgift_game"
assert(text "activity_pearlgift_game/bar/Text" == "11/10", text "activity_pearlgift_game/bar/Text")
tap "activity_pearlgift_game/btnClose"
wait_gone "activity_pearlgift_game"

local gold = standin.gold()
tap "progress_bg/img_icon_bg"
wait "reward_5"
sleep(1)
shot "reward"
assert(standin.gold() >= gold + 8000)
wait_gone("reward_5", 20)
-- The next task begins with the one pearl left over.
wait_until(function() return text "btnPearlGift/bar/Text" == "1/20" end, 8)
assert(PearlGiftData.msgPearlGiftTaskInfo.taskInfo.task_id == "2")
assert(standin.player().notes.pearl_gift.task == 1)
sleep(0.6)
shot "next_task"

tap "btnPearlGift/btn"
wait "activity_pearlgift_game"
sleep(0.8)
assert(text "activity_pearlgift_game/bar/Text" == "1/20")
shot "task_window"
tap "activity_pearlgift_game/btnClose"
wait_gone "activity_pearlgift_game"

sitting.settle()
assert(HandlerPlayerProperty.inst:GetItemCount(FURY) == standin.item(FURY))
