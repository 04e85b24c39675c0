-- The season's daily free draw: the server throws the die or spins the roulette, the season's own window plays it out
-- and pays it once, and the draw is gone until the next day.
local activity = require "lib.activity"
local store = require "lib.store"

login()
activity.open "season"
wait "season/btnDraw"
sleep(0.5)
shot "page"
local gold = standin.gold()
tap "season/btnDraw"
wait_until(function() return (find "dice_season/anchor" or find "roulette_season/anchor") ~= nil end, 5)
local won = standin.gold() - gold
if find "dice_season/anchor" then
    sleep(2.5)
    shot "dice"
    local face = FreeCoinGames.FaceUpAt(find("dice_season/anchor/stage/drop/die").localEuler)
    assert(won == 1500 * face, ("the die shows %d, the server paid %d"):format(face, won))
    assert(text "dice_season/anchor/bottom/gain" == Utils.FormatNumber(won))
    tap "dice_season/anchor/bottom/btnGet"
else
    sleep(1)
    tap "roulette_season/anchor/wheel/btnStart"
    wait("roulette_season/anchor/bottom/btnGet", 15)
    sleep(1)
    shot "roulette"
    local angle = find("roulette_season/anchor/wheel/turntable").localAngle
    local segment = math.floor(angle / 22.5 + 0.5) % 16
    local shown = text("roulette_season/anchor/wheel/turntable/seg" .. segment .. "/value")
    assert(shown == "×" .. won // 1500, ("the pointer shows %s, the server paid %d"):format(shown, won))
    tap "roulette_season/anchor/bottom/btnGet"
end
store.collect()
wait_gone("dice_season/anchor", 25)
wait_gone("roulette_season/anchor", 25)
wait "season/state"
assert(not find "season/btnDraw", "one draw a day")
store.settle()
