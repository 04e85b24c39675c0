-- The discount reel that turns twice: the right pack's reel stops on the server's first slot, then moves on to its
-- second. Closed by the back key before the collect, the window leaves the wallet following the server.
local Dole = require "lib.dole"
local store = require "lib.store"

set("standin.dole_turns", "2")
Dole.offered(400)
local gold = standin.gold()
Dole.buy "right"
wait_until(function() return find "dole_win/effect2" ~= nil end, 10)
local first, second = Dole.stops()
assert(second >= 0, "two turns")
assert(Dole.slot_shown() == first, ("after one turn the reel shows slot %d, the server drew %d"):format(Dole.slot_shown(), first))
sleep(0.3)
shot "first_stop"
wait("dole_win/info/btnGet", 12)
sleep(0.6)
shot "second_stop"
assert(Dole.slot_shown() == second, ("after two turns the reel shows slot %d, the server drew %d"):format(Dole.slot_shown(), second))
-- What the two stops add is what their slots show, and the total is the pack with both.
local multiples = standin.player().notes.dole.multiples
local shares = { math.floor(multiples[1] * 200000 + 0.5), math.floor(multiples[2] * 200000 + 0.5) }
assert(text "dole_win/info/extra" == Utils.FormatNumber(shares[1]) .. "+" .. Utils.FormatNumber(shares[2]),
    text "dole_win/info/extra")
assert(standin.gold() - gold == 200000 + shares[1] + shares[2], standin.gold() - gold)
assert(text "dole_win/info/total" == Utils.FormatNumber(standin.gold() - gold))

back()
wait_gone "dole_win"
assert(HandlerPlayerProperty.inst.IsSyncUserInfo, "the wallet follows the server again once the reel has gone")
Dole.settle()
assert(store.conches() == 400 - 120)
-- A record of the user that comes later still reaches the shown wallet.
standin.set { conches = 50 }
wait_until(function() return HandlerPlayerProperty.inst.conch == 50 end, 5)
Dole.settle()
