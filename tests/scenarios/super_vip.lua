-- The super VIP's gift of the day: offered among the lobby's popups, claimed with a tap, refused a second time the
-- same day. The items and the wallet end as the server has them.
local store = require "lib.store"
local kLock, kFreeze, kSummon = 3101, 3102, 3103
local held = HandlerPlayerProperty.inst

standin.set { vip = 3 }
login()
wait "message_box/btnOk"
assert(text("message_box/tips"):find("超级VIP", 1, true), "the box offers the super VIP's gift")
sleep(0.6)
shot "offer"
local locks, freezes, summons = standin.item(kLock), standin.item(kFreeze), standin.item(kSummon)
tap "message_box/btnOk"
store.collect()
store.settle()
assert(standin.item(kLock) == locks + 3 and standin.item(kFreeze) == freezes + 3 and standin.item(kSummon) == summons + 1)
wait_until(function()
    return held:GetItemCount(kLock) == standin.item(kLock) and held:GetItemCount(kFreeze) == standin.item(kFreeze)
        and held:GetItemCount(kSummon) == standin.item(kSummon)
end)

NetSender.SendHallMsg("user", "get_vip_privilege")
sleep(0.5)
assert(standin.item(kLock) == locks + 3, "a day's gift is paid once")
store.settle()
