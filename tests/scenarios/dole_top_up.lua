-- Short of conches for a pack of the discount reel, the player is offered the conch pack that covers it; once that is
-- paid, the pack is bought by itself and its reel turns.
local Dole = require "lib.dole"
local store = require "lib.store"

set("standin.dole_turns", "1")
Dole.offered(20)
tap "dole_main/leftCard/btnBuy"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("超值大转盘", 1, true), text "message_box/tips")
sleep(0.3)
shot "top_up"
tap "message_box/btnOk"
wait "message_box/btnOk"  -- the payment sheet
tap "message_box/btnOk"
store.collect()  -- the conch box
wait("dole_win/info/btnGet", 20)
local first = Dole.stops()
assert(Dole.slot_shown() == first)
tap "dole_win/info/btnGet"
store.collect()
wait("dole_main/leftCard/btnBuy", 5)
tap "dole_main/anchor/btnClose"
wait_gone "dole_main"
Dole.settle()
assert(standin.requests("store_fish/buy") == 1)
