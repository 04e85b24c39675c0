-- The small new-year monster: the cub swims through the table as a boss; caught, its visit ends with the banner that
-- says so, and another that swims away ends with the one that says that. The wallet ends as the stand-in has it.
local aimed = require "lib.aimed"

aimed.sit { schedule = "none", catches = "never" }
local ended = {}
NetCenter.ListenHot("smallNian_smallNianEnd", function(message) ended[#ended + 1] = message.result or message end)

local cub = standin.spawn "smallnian_1602"
aimed.wait_in_sight(cub)
shot "cub"
assert(BattleWorld.current:GetFishResID(cub) == 1602)
standin.catches "always"
local caught = aimed.watch "catch_boss"
aimed.shoot_at(cub, function() return caught.times > 0 end)
standin.catches "never"
wait_until(function() return #ended == 1 end)
assert(ended[1].code == 0 and ended[1].gameId == 28)
assert(not find "small_nian_end", "the banner waits for the catch's show")
wait("small_nian_end", 35)
sleep(0.6)
shot "caught"
assert(text "small_nian_end/text" == "镇海幼兽被降服，新春大吉！")
wait_gone("small_nian_end", 5)
wait_until(function() return not Game.isBossEvent end, 40)

standin.spawn "smallnian_1602"
wait_until(function() return #ended == 2 end, 90)
assert(ended[2].code == 1)
wait "small_nian_end"
sleep(0.6)
shot "gone"
assert(text "small_nian_end/text" == "镇海幼兽游走了，下次再来！")
aimed.wait_for_wallet()
