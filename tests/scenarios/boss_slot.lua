-- The boss slot machine: two bosses caught at a table grant ten spins, and the machine's button brings the window,
-- where ten spins show their prizes and then one more boss's spin turns the reels. The wallet and the bag end as the
-- stand-in has them.
local aimed = require "lib.aimed"
local store = require "lib.store"

aimed.sit { schedule = "none", catches = "never" }
assert(not find "btnBossSlot", "the machine waits for a boss")

local caught, ended = aimed.watch "catch_boss", aimed.watch "boss_end"
local function catchBoss()
    local before = ended.times
    local boss = standin.spawn "boss_1501"
    aimed.wait_in_sight(boss)
    standin.catches "always"
    aimed.shoot_at(boss, function() return caught.times > before end)
    standin.catches "never"
    wait_until(function() return ended.times > before end, 40)
    sleep(1)
end

catchBoss()
wait "btnBossSlot"
assert(text "btnBossSlot/badge/count" == "5")
catchBoss()
wait_until(function() return text "btnBossSlot/badge/count" == "10" end)
shot "button"

tap "btnBossSlot"
wait "boss_slot/btnTen"
sleep(0.4)
shot "machine"
assert(text "boss_slot/left" == "剩余次数：10")
tap "boss_slot/btnTen"
wait("boss_slot/tenResults/cells/result10", 5)
sleep(0.2)
shot "ten"
store.collect()
wait_until(function() return not find "btnBossSlot" end)
assert(text "boss_slot/left" == "捕获巨兽即可获得转动次数")
assert(not find("boss_slot/btnOnce"):GetComponent("Button").interactable, "no spin is left")
NetSender.SendFishMsg("game", "getBossSlotRewards", {})
wait_until(function() return find "message_tips" and text "message_tips" == "捕获巨兽即可获得转动次数" end)
tap "boss_slot/btnClose"
wait_gone "boss_slot"
store.settle()

catchBoss()
tap "btnBossSlot"
wait "boss_slot/btnOnce"
assert(not find("boss_slot/btnTen"):GetComponent("Button").interactable, "five spins are fewer than ten")
tap "boss_slot/btnOnce"
wait("boss_slot/won", 5)
sleep(0.2)
shot "once"
store.collect()
assert(text "boss_slot/left" == "剩余次数：4")
tap "boss_slot/btnClose"
store.settle()
for _, item in ipairs { 3101, 3102 } do
    wait_until(function() return HandlerPlayerProperty.inst:GetItemCount(item) == standin.item(item) end)
end
