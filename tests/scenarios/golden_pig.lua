-- The golden pig in room 28002: announced with the room's pool, its banner and rules, caught, its turntable spun until
-- each pig pointer rests on the symbol that it pays, the big win, and the kill's box settled. Then its treasury in the
-- activity centre, and the reels of its rules. The wallet ends on the server's figures.
local sitting = require "lib.sitting"
local wallet = HandlerPlayerProperty.inst
local SECTOR = { [1] = 1, [2] = 3, [3] = 5, [4] = 4, [5] = 6, [6] = 2 }

standin.set { weapon = 2136, gold = 600000 }
standin.robots(0)
standin.catches("always")
standin.schedule("none")
login()
wait("room_28002/pig_pool", 5)
sleep(1)
shot "lobby_pools"
enter_room(28002)
standin.set { level = 100 }  -- no level-up window comes between
sleep(2)

local pig = standin.golden_pig()
assert(pig > 0, "the pig did not come")
wait("pig_coming", 10)
sleep(0.9)
shot "coming"
wait("pig_title/btnInfo", 10)
sleep(2.5)
shot "banner"
tap "pig_title/btnInfo"
wait "pig_intro"
sleep(0.4)
shot "intro"
tap "pig_intro/btnClose"
wait_gone "pig_intro"

-- Fire at the pig until it falls.
local slots = sitting.count("game_pig_slot")
wait_until(function()
    local world = BattleWorld.current
    for _, node in ipairs(world:GetFishesInScreen()) do
        if node.fishId == pig then
            local at = world:GetFishPosUI(pig)
            hold(math.max(-400, math.min(400, at.x)), math.max(-150, math.min(200, at.y)), 0.5)
            break
        end
    end
    return slots.times > 0
end, 60)
wait "golden_pig_reward"
-- Notices of achievements reached while the wheel turns (the shots at the pig reach some too) wait until the wheel and
-- the wins are gone.
standin.push("game", {action = "get_achievement_detail", ret = {
    main_id = 1, sub_id = 1, active_achievement_id = 10101, achievement_point = 5, title = "string_ach_10101",
    icon = "icon_gold"}})
sleep(3.5)
shot "turntable_spinning"
assert(not find "slot1", "a notice covers the turning wheel")

-- Where the pointers stop is what the kill pays: the lit sector of each is its symbol's.
local function degrees(angle) return angle % 360 end
local ended = sitting.count("game_pig_slot_end")
wait_until(function() return ended.times > 0 end, 20)
sleep(0.5)
shot "turntable_stopped"
assert(not find "slot1", "a notice covers the wheel's result")
local wheel = degrees(find("golden_pig_reward/wheel").localAngle)
for k = 1, 3 do
    local hand = find("golden_pig_reward/hand" .. k)
    -- A pointer turns about its foot on the hub, so that its pig's head is what shows the sector.
    assert(hand.pivot.y < 0.2, ("pointer %d turns about its middle"):format(k))
    local pointer = degrees(hand.localAngle)
    local sector = math.ceil(degrees(wheel + 360 - pointer) / 60)
    if sector == 0 then sector = 6 end
    assert(sector == SECTOR[GoldenPig.slotList[k]],
           ("pointer %d rests on sector %d, not on the sector of symbol %d"):format(k, sector, GoldenPig.slotList[k]))
    -- The pointers share the lights, and the last one to move has the last word.
    if k == 3 then assert(find("golden_pig_reward/wheel/lights/light" .. sector), "the last pointer's sector is dark") end
end

-- A laser's big win lands just before the pig's: the pig's waits until the middle is free, and a third waits for it.
local function never_together(seconds)
    local together, covered = false, false
    pcall(wait_until, function()
        together = together or (find "gold_bigwin" ~= nil and find "pig_lucky" ~= nil)
        covered = covered or ((find "gold_bigwin" or find "pig_lucky") and find "slot1") ~= nil
        return false
    end, seconds)
    assert(not together, "two big wins counted up over each other")
    assert(not covered, "a notice covers a big win")
end
local before = wallet.gold
sleep(3)
GameEffect.inst:BigWin(1234500, 0, 0)
wait "gold_bigwin"
never_together(4)
wait("pig_lucky", 10)
sleep(1.5)
shot "lucky"
assert(wallet.gold == before, "the coins came before the win had gone")
GameEffect.inst:BigWin(2345600, 0, 0)
never_together(3)
wait_gone("pig_lucky", 10)
wait("gold_bigwin", 2)
wait_gone("gold_bigwin", 10)
wait_gone("golden_pig_reward", 10)
wait("slot1", 2)
sitting.settle()
assert(wallet.gold == standin.gold())

tap "btnShowMenu"
tap "btnLeave"
tap "message_box/btnOk"
wait_scene "lobby"
wait_gone "/Canvas/loading"
if find "mode_tips/btnTipOk" then tap "mode_tips/btnTipOk" end -- the deeper rooms' tip, after a big cannon's battle
require("lib.activity").open("golden_pig")
wait "golden_pig/pool3/amount"
sleep(1)
shot "treasury"
tap "golden_pig/btnRule"
wait "rules"
sleep(1)
shot "rules"
wait_until(function() return text "rules/slot/coins/c1" ~= "?" end, 10)
sleep(0.5)
shot "rules_reels"
