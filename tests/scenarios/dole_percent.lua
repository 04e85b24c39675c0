-- The discount reels in percentages of the pack: the offer shows each pack's own reel, and a reel that turns twice
-- tells both stops as their shares and pays the pack with both.
local Dole = require "lib.dole"
local store = require "lib.store"

set("standin.dole_reel", "percent")
set("standin.dole_turns", "2")
Dole.offered(400)
shot "offer"
assert(text "dole_main/leftCard/LeftPart/reelHolder/reelRoot/reel_2/slot11/value" == "+200%")
assert(text "dole_main/rightCard/RightPart/reelHolder/reelRoot/reel_3/slot11/value" == "+300%")

local gold = standin.gold()
Dole.buy("right", "reel_3")
local function share(multiple) return string.format("%.7g", multiple * 100) .. "%" end
local multiples = standin.player().notes.dole.multiples
wait_until(function() return find "dole_win/effect2" ~= nil end, 10)
assert(text "dole_win/info/extra" == share(multiples[1]), text "dole_win/info/extra")
wait("dole_win/info/btnGet", 12)
sleep(0.6)
shot "won"
assert(text "dole_win/info/extra" == share(multiples[1]) .. "+" .. share(multiples[2]), text "dole_win/info/extra")
assert(text "dole_win/info/total" == Utils.FormatNumber(standin.gold() - gold))
assert(Dole.slot_shown() == select(2, Dole.stops()))

tap "dole_win/info/btnGet"
store.collect()
wait("dole_main/leftCard/btnBuy", 5)
Dole.settle()
assert(store.conches() == 400 - 120)
