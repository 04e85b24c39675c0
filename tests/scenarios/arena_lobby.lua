-- The arena from the lobby's dock: the window of the day and the windows it opens, the fee's question, and a refusal.
local sizes = require "lib.sizes"
local day = "2026-05-27"  -- the simulated clock starts on the 28th
standin.set{weapon = 2121, gold = 300000,
            notes = {arenaDays = {{day = day, best = 2600, matches = 1}}}}
login()
local wallet = HandlerPlayerProperty.inst

local function open_main()
    tap("arena_btn/Button")
    wait("arena_main")
    sleep(0.8)
end

local function close(window)
    tap(window .. "/btnClose")
    wait_gone(window)
end

open_main()
assert(text("dayScore") == "积分:--" and text("dayRank") == "排名:--", text("dayScore") .. text("dayRank"))
assert(text("btnStart/Text") == "免费挑战")
assert(find("arena_yest_cell/cellName"), "no bucket cells")
shot("main")
sizes.shots "main"
sleep(0.5)
tap("btnRight")
sleep(0.7)
assert(find("list"):GetComponent("ScrollRect").horizontalPosition > 0.9, "the buckets did not slide")

tap("btnKing")
wait("arena_king_item")
sleep(0.6)
shot("king")
close("arena_king")

tap("btnRanking")
wait("arena_main_cell")
sleep(0.6)
shot("yesterday")
close("arena_yesterday")

tap("btnRule")
wait("arena_rule")
sleep(0.5)
assert(find("page1") and not find("page2"))
tap("btn3")
assert(find("page3") and not find("page1"))
shot("rule")
close("arena_rule")

tap("btnTask")
wait("arena_task")
sleep(0.5)
shot("task")
close("arena_task")

-- Yesterday's 2,600 ranks among the prizes: claimed once, and the row goes.
tap("btnReward")
wait("row1")
sleep(0.6)
shot("rewards")
assert(text("row1/btn/Text") == "领取奖励" and text("row2/btn/Text") == "挑战")
local gold, diamonds = standin.gold(), standin.diamonds()
tap("row1/btn")
sleep(1.5)
shot("claimed")
assert(standin.gold() == gold + 100000 and standin.diamonds() == diamonds, "the claim paid " .. standin.gold() - gold)
back()
sleep(1)
assert(text("row1/btn/Text") == "挑战" and not find("row2"), "the claimed row is still there")
close("arena_reward")
close("arena_main")
sleep(41)
assert(wallet.gold == standin.gold() and wallet.diamond == standin.diamonds(),
       ("the wallet shows %d, %d; the server has %d, %d"):format(wallet.gold, wallet.diamond, standin.gold(), standin.diamonds()))
