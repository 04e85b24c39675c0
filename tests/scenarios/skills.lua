-- Lock, freeze, summon and fury, each from its button to the wallet.
local hud = require "lib.hud"
local store = require "lib.store"
standin.robots(0)
standin.schedule "waves"
standin.catches "never"
hud.sit { diamonds = 3, items = { [3101] = 1, [3102] = 2, [3103] = 2, [3104] = 1 } }
-- The HUD's counts and captions, the weapon rack's too, are big enough to read at the design size.
tap "btnWeapons"
sleep(0.6)
local small = small_texts(find "/main_canvas/layers/RootUI", 16)
assert(#small == 0, table.concat(small, "\n"))
tap "btnWeapons"
sleep(0.6)

local gold = standin.gold()
tap "skill_lock"
wait_until(function() return Game.play.isSkillLock end)
assert(hud.count "skill_lock" == 2 and find "skill_lock/diamond", "without items the button shows its price")
hud.lock_a_fish()
sleep(3)
assert(standin.gold() < gold, "the lock fires by itself")
local asked = standin.requests "table_call/skill"
tap "skill_lock"
sleep(0.4)
shot "lock"
assert(standin.requests "table_call/skill" == asked, "a cooling skill is not asked for")
standin.catches "always"
wait_until(function() return not Game.play.isSkillLock end, 20)
assert(hud.cover "skill_lock" == 0 and standin.item(3101) == 0)
hud.settle()

tap "skill_freeze"
wait_until(function() return Game.play.isSkillFrozen end)
tap "skill_summon"
sleep(1)
shot "freeze"
assert(standin.item(3103) == 2, "nothing is summoned into the ice")
wait_until(function() return not Game.play.isSkillFrozen end, 12)
assert(hud.count "skill_freeze" == 1 and standin.item(3102) == 1)

tap "skill_summon"
sleep(1)
shot "summon"
assert(hud.count "skill_summon" == 1 and standin.item(3103) == 1)

standin.catches "never"
gold = standin.gold()
tap "skill_fury"
wait_until(function() return Game.play.isSkillFury end)
hud.lock_a_fish()
sleep(2)
shot "fury"
assert(standin.gold() < gold and hud.cover "skill_lock" > 0, "fury fires, and covers the lock as well")
standin.catches "always"
wait_until(function() return not Game.play.isSkillFury end, 20)
hud.settle()
tap "skill_fury"
assert(text "message_box/tips":find "VIP3")
tap "btnOk"

-- Diamonds pay once the player has agreed, and never more than there are.
standin.set { diamonds = 3 }
hud.settle()
tap "skill_lock"
sleep(0.5)
shot "buy"
tap "btnOk"
wait_until(function() return standin.diamonds() == 1 end)
wait_until(function() return not Game.play.isSkillLock end, 20)
tap "skill_lock"
tap "btnOk"
-- Short of diamonds, the player is taken to the shop's diamonds.
store.pass_first_charge()
wait "shop/QV28D000601"
tap "shop/btnClose"
wait_gone "shop/tabGold"
hud.settle()
assert(standin.diamonds() == 1 and not Game.play.isSkillLock)

standin.catches "never"
gold = standin.gold()
hold(0, 100, 1)
hud.settle()
assert(standin.gold() < gold, "the cannon fires again")
