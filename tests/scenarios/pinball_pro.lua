-- The Pro pinball from the lobby: three balls, each launched by touch and replayed into its bucket, then the reward
-- window, the offer of a paid game, and the way out.
local hud = require "lib.hud"
local pinball = require "lib.pinball"

standin.set { items = { [3588] = 3 } }
login()
wait("ballinko_heat_pro", 15)
sleep(4.5)
shot "opened"
assert(text "boardFree/textBall" == "3")

local gold = standin.gold()
pinball.launch("boardFree", 2)
shot "first_landed"
assert(text "boardFree/textBall" == "2")
pinball.launch("boardFree", 0)
pinball.launch("boardFree", 4)
assert(standin.item(3588) == 0 and standin.gold() > gold)
for _, sound in ipairs { "activity_ballinkoheat_bounce_se", "activity_ballinkoheat_coin_countdown", "activity_ballinkoheatt_inter" } do
    assert(played(sound) > 0, sound)
end
local landings = 0
for _, bucket in ipairs { "high", "mid", "low" } do landings = landings + played("activity_ballinkoheat_reward_" .. bucket) end
assert(landings == 3, "each ball lands with its bucket's sound")

wait("ballinko_pro_reward", 10)
sleep(1)
shot "reward"
assert(hud.place "ballinko_pro_reward/btnOK" > hud.place "boardFree/tickC0", "the centre's ticks draw over the reward")
tap "ballinko_pro_reward/btnOK"
wait_gone "ballinko_pro_reward"
sleep(1.5)
shot "advance"
wait("ballinko_tip", 6)
sleep(0.6)
shot "offer"
tap "ballinko_tip/btnCancel"
tap "message_box/btnOk"
wait_gone "ballinko_heat_pro"
pinball.settled()
