-- Egg hatching from the battle: a boss drops three eggs, which burst out once its show has ended and fly to the egg
-- button; the button opens the hatching window, an egg goes into the pit, ripens by the stand-in's clock, hatches and
-- pays its prizes. A merge of two eggs follows, and the book is looked at. The wallet and the bag end on the server's
-- figures.
local aimed = require "lib.aimed"
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local PURPLE = 3729 -- grade 4, which ripens in half an hour

set("standin.egg_drops", PURPLE .. ":3")
aimed.sit { schedule = "none", weapon = 2114 }
wait "btnEgg"
shot "button"
tap "btnEgg/btn"
wait "hatch_main"
sleep(0.6)
assert(find "hatch_main/empty" and not find "hatchPage/hint")
shot "no_eggs_yet"
tap "hatch_main/btnClose"
wait_gone "hatch_main"
local ended = aimed.watch "boss_end"
local dragon = standin.spawn "boss_1542"
aimed.wait_in_sight(dragon)
standin.catches "always"
aimed.shoot_at(dragon, function() return standin.item(PURPLE) == 3 end)
standin.catches "never"
wait_until(function() return ended.times > 0 end, 30)
sleep(0.6)
shot "eggs_burst"
assert(hud.place "egg_guangzhu_baofa_purple" < hud.place "btnChat", "the eggs fly over the HUD's panels")
wait("btnEgg/dotClient", 5)
wait_gone("egg_guangzhu_baofa_purple", 6)
assert(Hatch.eggDropCount == 3, "each own egg that lands is counted")
wait("btnEgg/hatch_yindao_click", 2)
sleep(0.5)
shot "landed"
hud.shot_sizes "landed"
wait_until(function() return HandlerPlayerProperty.inst:GetItemCount(PURPLE) == 3 end, 10)

tap "btnEgg/btn"
wait("hatch_main", 5)
assert(not find "btnEgg/hatch_yindao_click" and not find "btnEgg/dotClient")
sleep(0.8)
shot "window"
-- The next pit is priced in conches, by the name that the shop gives them.
local nextPit = "pit" .. (Hatch.unclock_num + 1) .. "/state"
assert(find(nextPit) and text(nextPit):find("点券解锁", 1, true), text(nextPit))
tap "eggs/egg4"
tap "pit1"
wait_until(function() return Hatch.hatchPits[1].eggId // 1000 == 4 end, 5)
wait_until(function() return text "pit1/state" ~= "空闲" end, 3)
sleep(0.6)
shot "hatching"
assert(standin.item(PURPLE) == 2)

-- Half an hour later, by the stand-in's clock, the egg is ripe and pays its grade's prizes.
local gold = standin.gold()
skip_time(1800)
sleep(1.2)
assert(text "pit1/state" == "可领取")
shot "ripe"
tap "pit1"
wait("reward_5", 5)
sleep(1)
shot "hatched"
wait_until(function() return standin.gold() == gold + 80000 end, 5)
assert(Hatch.hatchPits[1].eggId == 0)
tap "reward_5/mask"
wait_gone("reward_5", 20)

tap "tabMerge"
sleep(0.4)
tap "eggs/egg4"
tap "eggs/egg4"
sleep(0.4)
shot "merge"
local merged = sitting.count("hatch_synthesize_success")
tap "btnMerge"
wait_until(function() return merged.times == 1 end, 5)
assert(standin.item(PURPLE) + standin.item(3730) == 1)

tap "tabBook"
sleep(0.6)
shot "book"
tap "hatch_main/btnClose"
wait_gone "hatch_main"

sitting.settle()
for _, item in ipairs { PURPLE, 3730 } do
    assert(HandlerPlayerProperty.inst:GetItemCount(item) == standin.item(item), item)
end
