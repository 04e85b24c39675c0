-- The chain of cannon tasks from the activity centre: the first look opens the chain, "前往捕鱼" takes the player to a
-- table where each catch moves the task on, the page back in the lobby takes the task's gold with the next task, a
-- second take is refused, and the last task pays its gold with the final prize, once. The wallet and the bag end as the
-- server has them.
local activity = require "lib.activity"
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local store = require "lib.store"
local sizes = require "lib.sizes"
local wallet = HandlerPlayerProperty.inst
local LOCKS = 3101

local function chain() return standin.player().notes.gun_task or {} end

standin.catches "always"
standin.set { notes = { gun_task = { step = 0, progress = 7 } } }
login()
activity.open "gun_task"
wait_until(function() return text "progress/Text" == "7/10" end)
sleep(0.5)
shot "page"
assert(text "name" == "第1个任务" and text "goal" == "捕获任意鱼10条" and text "multiple" == "×1")
assert(text "btnTake/Text" == "前往捕鱼" and text "gold/count" == "2000", "the task's gold as the server announced it")

-- Not reached yet: a take pays nothing.
local gold = standin.gold()
NetSender.SendFishMsg("game", "beginNextGunTask")
wait_until(function() return text "message_tips" == "任务还没有完成，继续捕鱼吧" end)
assert(standin.gold() == gold and chain().step == 0)

tap "btnTake"
wait_scene "game"
wait_gone "loading"
for _ = 1, 30 do
    if (chain().progress or 0) >= 10 then break end
    sitting.hunt(1)
end
assert(chain().progress == 10, "ten fish caught")
wait_until(function() return text "message_tips" == "炮台任务已完成，去活动中心领取奖励吧" end, 3)
shot "reached_at_table"
sitting.settle()
hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"

activity.open "gun_task"
wait "tab_gun_task/notice/dot"
wait_until(function() return text "btnTake/Text" == "领取并继续" end)
sleep(0.5)
shot "reached"
gold = standin.gold()
tap "btnTake"
wait("reward_5", 5)
sleep(0.5)
shot "paid"
store.collect()
assert(standin.gold() == gold + 2000 and chain().step == 1, "the first task pays its gold once")
wait_until(function() return text "name" == "第2个任务" and text "gold/count" == "4000" end)
assert(text "progress/Text" == "0/30" and text "multiple" == "×2" and text "btnTake/Text" == "前往捕鱼")
wait_gone "tab_gun_task/notice/dot"
wait_gone("message_tips", 5)
NetSender.SendFishMsg("game", "beginNextGunTask")
wait_until(function() return text "message_tips" == "任务还没有完成，继续捕鱼吧" end)
assert(standin.gold() == gold + 2000 and chain().step == 1, "a second take pays nothing")

-- The last task, reached: its gold with the final prize.
standin.set { notes = { gun_task = { step = 3, progress = 100 } } }
tap "activity_centre/btnClose"
wait_gone "activity_centre"
wait_gone("message_tips", 5)
activity.open "gun_task"
wait_until(function() return text "btnTake/Text" == "领取终极大奖" end)
assert(text "name" == "最终任务" and text "multiple" == "×5" and find "finalNote", "the last task says what it pays")
sleep(0.5)
shot "final"
gold = standin.gold()
local diamonds, locks = standin.diamonds(), standin.item(LOCKS)
tap "btnTake"
wait("reward_5", 5)
sleep(0.5)
shot "final_paid"
store.collect()
assert(standin.gold() == gold + 25000 and standin.diamonds() == diamonds + 50 and standin.item(LOCKS) == locks + 5,
    "the last task's gold and the final prize")
wait "over/text"
assert(text "over/text" == "炮台任务已全部完成，奖励已发放")
sleep(0.3)
shot "over"
NetSender.SendFishMsg("game", "getGunTaskFinalReward")
wait_until(function() return text "message_tips" == "炮台任务已全部完成，奖励已发放" end)
assert(standin.gold() == gold + 25000 and standin.diamonds() == diamonds + 50, "the final prize is paid once")
sizes.shots "sizes"
sitting.settle()
wait_until(function() return Bag.GetItemCount(LOCKS) == standin.item(LOCKS) end)
