-- Saving up for the next multiple, the room that it opens, and the last step that diamonds can take.
local hud = require "lib.hud"
standin.robots(0)
hud.sit { weapon = 2113, diamonds = 1 }
local step, gold = Config.GetWeaponUnlock(2113), standin.gold()

tap "btnUpgrade"
sleep(0.5)
shot "saving"
assert(text "offer/progress/Text" == "1/" .. step.unlockCost and standin.requests "table_call2/gup" == 0)
wait_until(function() return wait "offer".localScale.x == 0 end, 4)

standin.set { diamonds = step.unlockCost }
wait "offer/ready"
sleep(4)
shot "ready"
tap "offer"
wait "unlock_fishroom"
sleep(0.5)
shot "new_room"
-- The pages' sparkles are clipped to the pages' window.
local pages = find("unlock_fishroom/pages"):GetComponent("ParticleMask")
assert(pages and pages.maxX > pages.minX and pages.maxY > pages.minY, "the pages' mask has no rectangle")
assert(standin.player().weapon == 2114 and standin.diamonds() == 0 and standin.gold() == gold + step.unlockAward)
tap "btnGo"
wait_until(function() return Game.BigRoomID == 28002 end, 30)
wait_gone "loading"

standin.set { diamonds = 100000 }
wait "offer/ready"
tap "offer"
sleep(1.5)
shot "upgraded"
hud.settle()

while standin.player().weapon < 2135 do
    tap "offer"
    sleep(0.5)
    if find "unlock_fishroom" then tap "unlock_fishroom/btnClose" end
end
wait "offer/ready"
wait_gone("guide_level_up", 5)
-- The last step only takes the panel away: no banner, no fanfare.
local fanfares = played "weapon_upgrade"
tap "offer"
wait_gone "game_ui_weapon_upgrade"
sleep(1)
assert(standin.player().weapon == 2136 and played "weapon_upgrade" == fanfares and not find "guide_level_up")
hud.settle()
