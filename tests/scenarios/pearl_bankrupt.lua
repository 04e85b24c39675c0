-- The pearl event's offer to a player who runs out of gold at its table: the offer's button and window come, the free
-- gift is taken, which opens the cheap one, and that is bought for its diamonds. The wallet ends on the server's figures.
local sitting = require "lib.sitting"
local LOCK = 3101

standin.set { weapon = 2134, level = 100, gold = 80000 }
standin.robots(0)
standin.catches("never")
standin.schedule("waves")
login()
enter_room(28005)
wait("btnPearlGift/btn", 20)
wait_until(function()
    if not find "activity_pearl_bankrupt" then sitting.hunt(1) end
    return find "activity_pearl_bankrupt" ~= nil
end, 90)
wait "btnPearlBankrupt"
sleep(0.8)
shot "offer"
assert(not find "gift1/effect_guan" and find "gift2/effect_guan")

local diamonds = standin.diamonds()
tap "gift1/btnTake"
wait "reward_5"
sleep(0.8)
shot "free_gift"
tap "reward_5/mask"
wait_gone("reward_5", 20)
wait_gone("gift2/effect_guan", 5)
sleep(0.5)
shot "cheap_open"
tap "gift2/btnTake"
wait "reward_5"
wait_until(function() return standin.item(LOCK) >= 2 end, 5)
assert(standin.diamonds() == diamonds - 30)
tap "reward_5/mask"
wait_gone("reward_5", 20)
wait_gone("activity_pearl_bankrupt", 5)
wait_gone("btnPearlBankrupt", 5)
sitting.settle()
assert(HandlerPlayerProperty.inst:GetItemCount(LOCK) == standin.item(LOCK))
