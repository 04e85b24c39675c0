-- Push the penguin from the activity centre: a paid round, a flick up the lane, and the prize of the cell where the
-- penguin stops, which the stand-in finds by stepping the same slide from the flick's power.
local wallet = HandlerPlayerProperty.inst

local activity = require "lib.activity"

login()
activity.open "push_push"
wait_until(function() return text "stone14/prize" ~= "" end)
sleep(0.5)
shot "page"

local before = standin.gold()
tap "btnStart"
wait "hint"
assert(standin.gold() == before - 2000, "a round costs its gold")
sleep(0.6)
shot "ready"

local game = find("lane"):GetComponent("PushPushMove")
local lane = find("lane").position
drag(lane.x, lane.y - 150, lane.x, lane.y + 40, 0.12)
wait_until(function() return game.isMoveing end, 2)
sleep(0.3)
shot "sliding"
wait_until(function() return game.isEnding and not game.isMoveing end, 20)
local cell = game.rolePosCounter
-- The cell's gold counts up over it before the reward window comes.
local won = wait("won"):GetComponent("GameEffectRollingNumberPushPushMultiple")
wait_until(function() return won.RollingStart and won.timer > 0.4 end, 3)
assert(not find "reward_5" and won.object.activeInHierarchy)
local counting = tonumber((text "won":gsub(",", "")))
shot "counting"
assert(counting > 0 and counting < won.gain, "the gold counts up")
wait_until(function() return won.RollingEnd end, 3)
assert(text "won" == Utils.FormatNumber(won.gain))
wait "reward_5"
sleep(1)
shot "reward"
assert(text "result" and text "result":find("第 " .. (cell + 1) .. " 格"), "the stand-in pays the cell where it stopped")
tap "reward_5/btnClose"
wait_gone "reward_5"
sleep(1)
shot "after"
assert(standin.requests "game/push_push_end_game" == 1)

-- A hard flick bounces off the mountain, and the stand-in follows it back down the lane.
tap "btnStart"
wait "hint"
sleep(0.3)
-- A flick's power counts the slide's fixed steps that it lasted, which depend on where the frames fall; the test
-- power is a hard flick that is the same every time.
game:SetTest(true)
drag(lane.x, lane.y - 150, lane.x, lane.y + 150, 0.05)
wait_until(function() return game.isMoveing end, 2)
sleep(0.2)
shot "fast"
wait_until(function() return game.isTouchMountain == 1 end, 10)
wait_until(function() return game.isEnding and not game.isMoveing end, 20)
cell = game.rolePosCounter
wait "reward_5"
assert(text "result":find("第 " .. (cell + 1) .. " 格"), "the stand-in follows the bounce")
tap "reward_5/btnClose"
wait_gone "reward_5"
sleep(0.5)
shot "bounced"

-- A round pays once: a second claim, however strong, is refused.
local paid = standin.gold()
NetSender.SendFishMsg("game", "push_push_end_game", { "power", 900 })
wait_until(function() return standin.requests "game/push_push_end_game" == 3 end)
sleep(1)
assert(standin.gold() == paid)

for _, size in ipairs { { 1024, 768 }, { 1680, 720 } } do
    resize(size[1], size[2])
    sleep(0.5)
    shot("page_" .. size[1])
end
resize(1136, 640)
sleep(3)
assert(wallet.gold == standin.gold() and wallet.diamond == standin.diamonds())
