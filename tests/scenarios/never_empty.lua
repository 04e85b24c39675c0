-- The sea is never empty: not while four cannons thin out the last wave before the tide, nor while the tide swims in.
standin.set { weapon = 2136, gold = 50000000 }
standin.seat(2)
login()
enter_room(28002)
wait_gone "loading"

local tides, steps, emptyFor = 0, 0, 0
NetCenter.Listen("tide_clear", function() tides = tides + 1 end)
while tides < 1 do
    sleep(0.1)
    steps = steps + 1
    emptyFor = #BattleWorld.current:GetFishesInScreen() == 0 and emptyFor + 1 or 0
    if emptyFor == 1 then shot "empty" end
    assert(emptyFor < 3, ("no fish on the screen at %.1f s"):format(steps / 10))
    assert(steps < 4000, "no tide came and went within 400 s")
    -- A touch now and then keeps the idle quit away.
    if steps % 600 == 0 then tap(0, 150) end
end
