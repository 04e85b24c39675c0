-- The mystical eggs of table-mates: the server's news of them shows in the hatching window, each egg with its owner's
-- name and the time it still needs, and goes when a newer list for that player is empty. Robots hatch nothing, so a
-- visitor's seat and its news are pushed.
local aimed = require "lib.aimed"

-- The module reads the drop effect of an egg item from the model's list, in the order of the items.
assert(Hatch.eggDropEffectList[4] == "egg_guangzhu_baofa_purple" and Hatch.eggLists[4] == 3729)
aimed.sit { schedule = "none", weapon = 2114, robots = 1 }
wait "btnEgg"
local visitor = standin.seated(2)
visitor.uid, visitor.sid, visitor.nm = 777, 3, "珊瑚阿珍"
standin.push("sit", { info = visitor })
sleep(0.5)

local heard = require("lib.sitting").count "hatch_update_players"
local now = Utils.GetTimeStamp()
local GRADE7_SECONDS = 14400
standin.push("egg_collect", {
    action = "update_players",
    userId = Me.userId,
    is_enter = true,
    res = {
        ["777"] = { { egg = 7000, sts = now - 600, pos = 2 } },
        ["888"] = { { egg = 7000, sts = now - 60, pos = 1 } }, -- no longer at this table
    },
})
wait_until(function() return heard.times == 1 end, 3)
assert(#Hatch.mysticalEggList[777] == 1 and Hatch.mysticalEggList[777][1].pos == 2)

tap "btnEgg/btn"
wait "hatch_main"
sleep(1.2)
assert(find "hatchPage/mates/mate1" and not find "hatchPage/mates/mate2", "only the eggs of those at the table")
assert(text "mates/mate1/name" == "珊瑚阿珍")
local left = GRADE7_SECONDS - 600
local shown = text "mates/mate1/left"
assert(shown == string.format("%02d:%02d:%02d", left // 3600, left // 60 % 60, left % 60)
    or shown == string.format("%02d:%02d:%02d", (left - 1) // 3600, (left - 1) // 60 % 60, (left - 1) % 60), shown)
shot "mates"

-- The mate collects the egg: the list for them comes empty, and the row goes.
standin.push("egg_collect", { action = "update_players", userId = 777, is_enter = false, res = { ["777"] = {} } })
wait_until(function() return heard.times == 2 end, 3)
sleep(1.2)
assert(not find "hatchPage/mates", "no mates' eggs, no row")
shot "no_mates"
tap "hatch_main/btnClose"
wait_gone "hatch_main"
