-- The whole guide, from the consent to a real table and the lobby, with a picture of every step.
local Guide = require "lib.guide"
local layout = require "lib.layout"
local wallet = function() return HandlerPlayerProperty.inst end

local caught, shots = {}, 0
local function picture(seconds, name)
    sleep(seconds)
    shot(Guide.step() .. "_" .. name)
end
local function play() Guide.playStep(function(path) picture(1, path:match "%w+$") end) end

Guide.loginAsNewcomer()
picture(0.5, "newbie")
EventCenter.Listen("catch_success", function(args) caught[args[4]] = true end)
EventCenter.Listen("player_fire", function() shots = shots + 1 end)

play()
assert(not find "player_battery", "the cannon has yet to be handed over")
assert(not find "GameQuality", "no quality notice interrupts the tutorial")
picture(0.6, "cannon")
play()
wait "player_battery"
picture(2, "seat")
assert(wallet().gold == 9000 and wallet().diamond == 6)
play()
picture(0.6, "fire")
play()
assert(shots > 15, "a held finger keeps firing")

picture(2, "flight")
picture(4, "diamonds")
local diamonds = wallet().diamond
play()
assert(wallet().diamond == diamonds - 5 and text "player_battery/multiple" == "20")
picture(0.3, "upgraded")
Guide.playUntil(50011)
play()
picture(2, "gold_fish")
assert(not caught[1], "the gold fish withstands the first shots")
picture(2.5, "gold_fish_caught")
assert(caught[1])

Guide.playUntil(60011)
play()
wait "clickArea"
picture(1, "lock")
tap "clickArea"
picture(1, "quarry")
-- Every fish but the hammer crab is refused.
local sea = BattleWorld.current
for _, fish in ipairs(sea:GetFishesInScreen()) do
    local place = sea:GetFishPosUI(fish.fishId)
    if math.abs(place.x - sea:GetFishPosUI(2).x) > 120 then tap(place.x, place.y) end
end
assert(Game.players:Get(1).lockFishId == 0)
tap "quarry"
wait_until(function() return caught[2] end)
local beforeHammer = wallet().gold
for part = 1, 4 do picture(3.9, "hammer_" .. part) end
wait_until(function() return Guide.step() == 70010 end)
assert(wallet().gold >= beforeHammer + 2500)

picture(1.5, "warning")
picture(6, "boss")
play()
wait "clickArea"
picture(1, "lock")
tap "clickArea"
picture(1, "quarry")
-- Beside the marker, on the dragon itself.
local boss = BattleWorld.current:GetFishPosUI(3)
tap(boss.x - 110, boss.y)
picture(2.6, "rivals")
assert(find "seat4/player_battery" and text "guide_chat_msg" == "感觉这次是我的")
picture(7, "boss_caught")
wait_until(function() return Guide.step() == 80010 end, 40)
picture(1.2, "praise")

local gold = wallet().gold
diamonds = wallet().diamond
assert(gold > 20000, "the hammer and the boss have paid")
play()
Guide.waitForTable()
Guide.closeOnlineGift()
picture(1, "table")
-- The red packets' bar hangs clear under its button's caption.
local caption, bar = layout.box(find "btnFreeMoneyGift/caption"), layout.box(find "btnFreeMoneyGift/bar/ground")
assert(caption[2] > bar[4], "the red packet's caption touches its bar")
assert(Game.BigRoomID == 28001 and text "seat1/player_battery/multiple" == "20")
assert(find "GameQuality", "a real table watches its frame rate")
assert(standin.gold() == gold and standin.diamonds() == diamonds and wallet().gold == gold)

tap "btnShowMenu"
tap "btnLeave"
tap "btnOk"
wait_scene "lobby"
wait "room_28001"
