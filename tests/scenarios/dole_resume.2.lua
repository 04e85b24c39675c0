-- The next launch turns the reel of the pack that was paid for, and pays it once.
local Dole = require "lib.dole"
local store = require "lib.store"

wait_scene("lobby", 60)
wait("dole_win/info/btnGet", 20)
local first = Dole.stops()
assert(Dole.slot_shown() == first)
sleep(0.5)
shot "resumed"
tap "dole_win/info/btnGet"
store.collect()
wait("dole_main/leftCard/btnBuy", 5)
tap "dole_main/anchor/btnClose"
wait_gone "dole_main"
Dole.settle()
assert(standin.requests "game/discount_gift_lottery" == 1)
