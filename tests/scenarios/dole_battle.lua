-- Broke at a table, the player hears of the discount offer there: the battle's dock shows it at once, and the lobby
-- opens it on the way back, after the greetings.
local hud = require "lib.hud"
local store = require "lib.store"

standin.set { weapon = 2114, gold = 3050, level = 100, conches = 100 }
standin.robots(0)
standin.catches "never"
standin.schedule "waves"
login()
enter_room(28002)
wait_gone "loading"

hold(0, 60, 8)
wait("benefit_game", 10)
wait("dole_btn", 5)
assert(DoleData.showType > 0, "the offer waits for the lobby")
assert(not find "dole_main", "nothing opens in the middle of a battle")
sleep(1)
shot "dock"
if find "main/pack/btnBuy" then store.pass_first_charge() end
if find "shop/tabGold" then
    tap "shop/btnClose"
    wait_gone "shop/tabGold"
end

hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
wait("dole_main/leftCard/btnBuy", 15)
assert(DoleData.showType == 0, "shown once")
sleep(0.6)
shot "lobby"
tap "dole_main/anchor/btnClose"
wait_gone "dole_main"
store.settle()
