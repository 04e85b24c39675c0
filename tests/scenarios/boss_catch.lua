-- Bosses from their entrance to their payout and their dropped weapons.
local aimed = require "lib.aimed"

aimed.sit { seat = 4, schedule = "none", weapon = 2114 }
local caught, ended = aimed.watch "catch_boss", aimed.watch "boss_end"

-- `notice`: an achievement reached while the panel counts, which waits until the show has left the middle.
local function catch(kind, fishId, drops, notice)
    local before = caught.times
    standin.catches "always"
    aimed.shoot_at(fishId, function() return caught.times > before end)
    standin.catches "never"
    local gold, gain = standin.gold(), caught.args[8]
    assert(Game.isBossEvent and gain > 0)
    sleep(1.8)
    if notice then
        standin.push("game", {action = "get_achievement_detail", ret = {main_id = 1, sub_id = 1,
            active_achievement_id = 10101, achievement_point = 5, title = notice, icon = "icon_gold"}})
    end
    shot(kind .. "_round")
    wait "boss_final_burst"
    sleep(0.15)
    shot(kind .. "_final_wave")
    sleep(0.35)
    -- The own catch's panel holds the middle, so that the small notices wait for it.
    assert(CentreStage.Busy() and not find "slot1", "the final panel leaves the middle free")
    shot(kind .. "_final")
    wait "gold_bigwin"
    sleep(2.2)
    shot(kind .. "_win")
    assert(ended.times == before and HandlerPlayerProperty.inst.gold == gold, "paid before the show's end")
    wait_until(function() return ended.times > before end)
    if notice then wait("slot1", 2) end
    assert(ended.args[1] == fishId and ended.args[2] == kind and not Game.isBossEvent)
    aimed.wait_for_wallet()
    wait_until(function() return standin.gold() == gold + gain end)
    sleep(3)
    for _, item in ipairs(drops) do
        assert(standin.item(item) == 1 and HandlerPlayerProperty.inst:GetItemCount(item) == 1, item)
    end
    aimed.assert_cannon_fires()
end

local dragon = standin.spawn "boss_1542"
aimed.wait_in_sight(dragon)
shot "1542_enters"
-- A boss that comes glows: the sea's outline draws its parts.
assert(#OutlinePostEffectCmdBuffer._inst.rendererList == 13, "the dragon's outline was not recorded")
catch(1542, dragon, { 3109, 3126 }, "string_ach_10101")

-- The toad king pays what its hits have made it worth.
local toad = standin.spawn "boss_1512"
aimed.wait_in_sight(toad)
standin.catches "never"
aimed.shoot_at(toad, function() return Handler.goldOfWealthValue >= 505 end)
sleep(2)
shot "1512_meter"
local worth = BattleWorld.current:GetFishByFishId(toad).value
assert(worth == Handler.goldOfWealthValue)
catch(1512, toad, { 3107, 3110 })
assert(caught.args[8] == Game.players.me.curWeapon.multiple * worth * 9 // 10)

-- The kraken's spell sweeps the sea towards its middle, and the sea comes to rest again.
local blur = find("Camera_Sea"):GetComponent("RadialBlur")
local kraken = standin.spawn "boss_1532"
aimed.wait_in_sight(kraken)
wait_until(function() return blur.BlurRadius > 1 end, 4)
shot "1532_spell"
wait_until(function() return blur.BlurRadius < 0.05 end, 4)

-- Every boss swims its path without a fault, and a catch whose boss is not in the sea still ends.
for kind = 1411, 1542 do
    if Config.GetConfigBossEffect(kind) then standin.spawn("boss_" .. kind) end
end
sleep(29)
shot "all"
EventCenter.Trigger("catch_boss", { 3, 2, 0, 9999, {}, 2101, 4, 10000, false, 9, 9, 0 })
sleep(3.4)
shot "other_seat"
wait_until(function() return ended.args[1] == 9999 end, 15)
assert(not find "gold_bigwin")
sleep(35)
