-- A newcomer's online gifts in the first room: the button counts down, a claim before the time is refused, and each
-- claim shows the gift that was announced before it while the window moves on to the next. The last claim ends them.
local sitting = require "lib.sitting"
standin.robots(1)
standin.schedule "waves"
login()
enter_room(28001)
wait "skill_lock"
wait_gone "loading"
wait("btnOnlineGift", 5)
assert(text "btnOnlineGift/time":match "^0[01]:%d%d$" and not find "btnOnlineGift/dot")
sleep(0.5)
shot "waiting"

tap "btnOnlineGift"
wait "online_gift"
assert(text "online_gift/coins/count" == "x2000" and text "online_gift/tips" == Config.Str "string_freeguide002")
sleep(0.6)
shot "window"
OnlineGiftModel.SendGetRewardMessage()
wait("message_tips", 3)
assert(text "message_tips" == Config.Str "string_freeguide003")
assert(standin.player().notes.online_gift.next == 0, "too early")
tap "online_gift/btnGet"
wait_gone "online_gift"

local function claim(expected)
    wait_until(function() return find "btnOnlineGift/dot" ~= nil end, 400)
    -- The red dot sits on the button's upper right, as on every other button, not over its gift.
    local offset = (find("btnOnlineGift/dot").position - find("btnOnlineGift").position) * 100
    assert(offset.x > 20 and offset.y > 20, "the dot is on the button's corner")
    tap "btnOnlineGift"
    wait "online_gift"
    assert(text "countdown" == "00:00:00" and text "online_gift/tips" == Config.Str "string_freeguide001")
    local gold = standin.gold()
    tap "online_gift/btnGet"
    wait "reward_5"
    -- The gift announced before is the one paid.
    wait_until(function() return standin.gold() == gold + expected end, 3)
end

claim(2000)
sleep(0.8)
shot "paid"
wait_gone("reward_5", 10)
assert(text "online_gift/coins/count" == "x5000", "the window moves on to the next gift")
tap "online_gift/btnClose"
wait_gone "online_gift"
claim(5000)
wait_gone("reward_5", 10)
tap "online_gift/btnClose"
wait_gone "online_gift"
wait "btnOnlineGift/last"
shot "last"
claim(10000)
wait_gone("online_gift", 3)
wait_gone("btnOnlineGift", 3)
sitting.settle()
