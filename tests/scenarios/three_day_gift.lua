-- A newcomer's three-day gift: offered in the lobby, claimed for the first day, then showing tomorrow's button; on
-- the next day a battle offers the second.
local aimed = require "lib.aimed"

set("standin.welcome_gifts", "true")
standin.set { exp = 0 }
login()
skip_guide()
wait "3day_gift/btnGetReward"
sleep(2.5)
assert(find "3day_gift/card1/anim1" and not find "3day_gift/card1/mask_1" and text "3day_gift/marquee/txt_1" ~= "")
shot "offer"
tap "3day_gift/btnGetReward"
wait "reward_5"
sleep(1)
shot "claimed"
tap "reward_5/btnClose"
wait_gone "3day_gift"
wait "sign_in"
tap "sign_in/btnClose"
wait_gone "sign_in"

tap "3day_gift_btn"
wait "3day_gift/btnNextDay"
assert(find "3day_gift/card1/mask_1" and not find "3day_gift/btnGetReward")
sleep(0.5)
shot "tomorrow"
-- Another reward's popup going away leaves the window open: only its own claim's closes it.
GameReward.ShowReward({ MsgGiftItem.New(102, 1, -2) })
wait "reward_5"
tap "reward_5/btnClose"
wait_gone "reward_5"
sleep(0.5)
assert(find "3day_gift/btnNextDay")
tap "3day_gift/btnClose"
wait_gone "3day_gift"
aimed.wait_for_wallet()
assert(standin.item(3101) >= 5)

skip_time(86400)
tap "3day_gift_btn"
wait "3day_gift/card2/anim2"
assert(Me.exp == 0)
tap "3day_gift/btnClose"
wait_gone "3day_gift"
-- One who has fired a while is no beginner any more, though nothing has been caught yet.
standin.set { shots = 600 }
standin.robots(0)
standin.catches "never"
enter_room(28001)
wait("3day_gift/card2/anim2", 15)
sleep(0.5)
assert(find "3day_gift/card1/mask_1")
shot "battle"
tap "3day_gift/btnGetReward"
wait "reward_5"
tap "reward_5/btnClose"
wait_gone "3day_gift"
aimed.wait_for_wallet()
