-- A player who comes to the lobby broke is offered two packs with a reel each. The bought pack's reel turns once to
-- the server's stop, and the pack is paid with what the stop adds; the offer then comes back while it runs.
local Dole = require "lib.dole"
local store = require "lib.store"
local sizes = require "lib.sizes"

set("standin.dole_turns", "1")
Dole.offered(400)
shot "offer"
assert(text "dole_main/leftCard/btnBuy/price" == "60" and text "dole_main/rightCard/btnBuy/price" == "120")
assert(text "dole_main/leftCard/LeftPart/gold" == "100,000", text "dole_main/leftCard/LeftPart/gold")
assert(text "dole_main/rightCard/RightPart/extraGold" == "600,000", text "dole_main/rightCard/RightPart/extraGold")
assert(text "dole_main/leftCard/LeftPart/reelHolder/reelRoot/reel/slot11/value" == "+20万")
assert(find "dole_btn", "the dock shows the offer while it runs")
sizes.shots("offer", 0.3)

local gold = standin.gold()
local shown = HandlerPlayerProperty.inst.gold
Dole.buy "left"
assert(not HandlerPlayerProperty.inst.IsSyncUserInfo, "the reel shows the purchase, not the user record")
sleep(3)
shot "turning"
wait("dole_win/info/btnGet", 12)
sleep(0.6)
shot "won"
assert(HandlerPlayerProperty.inst.gold == shown, "the header shows the pack's gold once it is collected, not while it turns")
local first, second = Dole.stops()
assert(second == -1, "one turn")
assert(Dole.slot_shown() == first, ("the reel shows slot %d, the server drew %d"):format(Dole.slot_shown(), first))
assert(find "dole_win/effect1" and find "dole_win/effect2")
local paid = standin.gold() - gold
assert(text "dole_win/info/total" == Utils.FormatNumber(paid), text "dole_win/info/total" .. " against " .. paid)
assert(paid > 100000, "the pack comes with what its reel added")

tap "dole_win/info/btnGet"
store.collect()
wait("dole_main/leftCard/btnBuy", 5)
assert(find "dole_main", "the offer comes back while it runs")
Dole.settle()
tap "dole_main/anchor/btnClose"
wait_gone "dole_main"
assert(store.conches() == 400 - 60)
Dole.settle()

-- The dock opens the offer again; when the offer runs out, its countdown stops and the dock goes.
tap "dole_btn"
wait("dole_main/leftCard/btnBuy", 5)
skip_time(30 * 60)
sleep(1.5)
local last = text "dole_main/anchor/timer/countdown"
sleep(2)
assert(text "dole_main/anchor/timer/countdown" == last, "the countdown stops at its last value")
wait_gone("dole_btn", 3)
tap "dole_main/anchor/btnClose"
wait_gone "dole_main"
Dole.settle()
