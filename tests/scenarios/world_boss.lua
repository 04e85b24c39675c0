-- The world boss is killed and pays by rank; the next one gets away.
local aimed = require "lib.aimed"

aimed.sit { robots = 2, weapon = 2114, catches = "chance", schedule = "none" }
local arrivals, hits = aimed.watch "fish_new", aimed.watch "big_monster_update_hp"
local results = aimed.watch "big_monster_tips"

standin.world_boss()
wait "monster_title/notice"
sleep(1)
shot "coming"
wait("monster_title/hp", 12)
-- The boss makes its entrance over the sea, and the scene goes by itself.
local scenes = aimed.watch "boss_cg_end"
-- A new boss's hit points pile up over its bar stage by stage, each stage's total held with a flash.
local pool = wait("monster_title/hp/monster_pool"):GetComponent("GameEffectRollingNumberSection")
wait_until(function() return pool.stepCounter == 1 and not pool.startRotate end, 3)
local firstStage = NianMonster.stageHpInfo[1]
assert(text "monster_title/hp/monster_pool" == Utils.FormatNumber(firstStage), text "monster_title/hp/monster_pool")
shot "filling"
wait_until(function() return pool.stepCounter == 3 end, 4)
assert(text "monster_title/hp/monster_pool" == Utils.FormatNumber(NianMonster.totalHp))
wait_gone("monster_title/hp/monster_pool", 3)
-- Once its warning has gone, the boss makes its entrance over the sea, and the scene goes by itself.
wait_gone "warnings/detail"
wait "monster_cut_scene/strip/guardian"
assert(played "boss_1508_shout" == 1)
sleep(1.6)
shot "entrance"
wait_gone "monster_cut_scene"
assert(scenes.times == 1)
assert(text("monster_title/hp/Text"):find("^第1阶段"), text "monster_title/hp/Text")
wait_until(function() return arrivals.times == 1 end)
local boss = arrivals.args[1]
aimed.wait_in_sight(boss, 480)
aimed.shoot_at(boss, function() return hits.times > 0 and hits.args[4] < NianMonster.totalHp / 2 end)
shot "fight"
-- Every hit lands on the boss, so an amount still up there would keep the next one from showing: let the sea's
-- flights land before another seat's hit is told.
standin.catches "never"
wait_gone "gold_fly"
standin.push("game", { action = "big_nian_lose_hp", fishId = boss, catchUserId = standin.seated(2).uid, lose = 1, leftHp = hits.args[4],
    rewards = { { name = "user:chip", count = 777 } } })
wait_until(function() return find "gold_fly/gold_text" and text "gold_fly/gold_text" == "777" end, 1)
standin.catches "chance"
aimed.shoot_at(boss, function() return results.times == 1 end)
sleep(1.7)
shot "killed"
assert(not find "monster_title")
wait "monster_result"
sleep(1)
shot "result"
-- The own prize is claimed at once, and only the own row shows a prize: what the server says it paid.
wait_gone("reward_5", 15)
local shown = {}
for rank = 1, 3 do
    if find("monster_result/rank" .. rank .. "/prizes") then shown[#shown + 1] = rank end
end
assert(#shown == 1 and text("monster_result/rank" .. shown[1] .. "/name") == Me.name, "prizes beside others' names")
shot "result_paid"
-- Once the prize is put away, the own damage counts up, for longer the nearer it is to the best of the table.
local damage = wait("monster_result/mine/monster_damage"):GetComponent("GameEffectRollingNumberChangeTime")
assert(damage.rollTime > 0.5 and damage.rollTime <= 2)
sleep(0.25)
assert(tonumber((text "monster_result/mine/monster_damage"):gsub(",", ""), 10) < results.args[3])
shot "result_counting"
wait_until(function() return damage.RollingEnd end, 3)
assert(text "monster_result/mine/monster_damage" == Utils.GetGainNumberString(results.args[3]))
tap "monster_result/btnOk"
-- The first room's share of the dearest room's prizes is gold alone: too little for a laser or a diamond.
wait_until(function() return standin.requests "game/server_big_nian_get_reward" == 1 end)
assert(standin.item(3108) + standin.item(3107) == 0)
sleep(2)
shot "reward"
aimed.wait_for_wallet()
aimed.assert_cannon_fires()

standin.robots(0)
standin.unseat(2)
standin.unseat(3)
standin.world_boss()
-- A player who has seen the entrance before skips it, and its roar with it.
wait("monster_cut_scene/btnSkip", 20)
tap "monster_cut_scene/btnSkip"
wait_gone "monster_cut_scene"
assert(scenes.times == 2)
wait("monster_result", 80)
sleep(1)
shot "escaped"
assert(results.args[1] == 2 and NianMonster.bigNianStat == 0)
-- The report leads to the day's rounds, newest first.
tap "monster_result/btnHistory"
wait "monster_history/round2"
assert(text "monster_history/round1/outcome" == "它逃回了深海" and not find "monster_history/empty")
assert(text "monster_history/round2/fighter1/name" == Me.name)
sleep(0.6)
shot "history"
tap "monster_history/btnClose"
wait_gone "monster_history"
tap "monster_result/btnOk"
sleep(1)
assert(standin.requests "game/server_big_nian_get_reward" == 1 and BattleWorld.current.fishCount == 0)
