-- A player who shoots away the last coin at a table is stamped bankrupt and told how long until relief; the relief
-- pays, and the cannon fires again. A rich neighbour never sees the relief.
local aimed = require "lib.aimed"
local store = require "lib.store"

standin.set { weapon = 2114, gold = 3050, level = 100 }
standin.robots(0)
standin.catches "never"
standin.schedule "waves"
login()
enter_room(28002)
wait_gone "loading"

hold(0, 60, 8)
wait("benefit_game", 10)
wait "bankrupt/bp1"
assert(Benefit.isBankrupt and standin.gold() < 10)
sleep(1)
shot "bankrupt"
assert(text "benefit_game/textTime":match "^00:2%d$", text "benefit_game/textTime")

-- The stamp and the relief follow the cannon when the window changes its shape.
local function near(a, b) return math.abs(a.x - b.x) + math.abs(a.y - b.y) < 2 end
for _, size in ipairs { { 1024, 768 }, { 1680, 720 }, { 1136, 640 } } do
    resize(size[1], size[2])
    sleep(0.6)
    local slot = Position.GetRelativeSeat(Game.seatId)
    local stamp, relief = find("bankrupt/bp" .. slot).localPosition, find("benefit_game").localPosition
    assert(near(stamp, Position.GetBatteryPositionUI(slot)), ("at %dx%d the stamp is off its cannon"):format(size[1], size[2]))
    assert(near(relief, Position.GetFirePositionUI(slot) + Vec2(0, 150)),
           ("at %dx%d the relief is off its cannon"):format(size[1], size[2]))
    if size[1] == 1024 then shot "bankrupt_1024x768" end
end

local before = played "effect_goldfountain"
tap(0, 60)
sleep(0.5)
assert(find "benefit_game", "a refused shot leaves the relief in place")
-- and offers the shop's gifts
store.pass_first_charge()
tap "shop/btnClose"
wait_gone "shop/tabGold"

wait_until(function() return Benefit.getAlmsLeftTime <= 0 end, 40)
sleep(1.2)
assert(text "benefit_game/tip" == "点击领取免费金币")
shot "ready"
tap "benefit_game/gold/bubble"
wait_gone "benefit_game"
assert(played "effect_goldfountain" == before + 1)
sleep(0.8)
shot "fountain"
aimed.wait_for_wallet()
assert(not Benefit.isBankrupt and standin.gold() >= 20000)
wait_gone "bankrupt/bp1"
aimed.assert_cannon_fires()
aimed.wait_for_wallet()
