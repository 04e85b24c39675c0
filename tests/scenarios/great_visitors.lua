-- A table's great visitors come one at a time. With the whole schedule of room 28002, the ice dragon falls due while
-- the world boss holds the table, waits its turn, and comes once the boss has gone and its report has had its time;
-- a report that is still open then gives way to the dragon's entrance.
local aimed = require "lib.aimed"

aimed.sit { weapon = 2136, catches = "never", schedule = "all", room = 28002 }
local results = aimed.watch "big_monster_tips"
local warned, dragons = {}, 0
NetCenter.ListenHot("boss_warning", function() warned[#warned + 1] = Time.now end)
NetCenter.ListenHot("iceDrg_start", function() dragons = dragons + 1 end)

wait_until(function() return results.times == 1 end, 600)
local gone = Time.now
assert(dragons == 0, "the dragon came while the world boss held the table")
wait "monster_result"
sleep(1)
shot "report"

-- The report is left open: the dragon's warning closes it.
wait_gone("monster_result", 20)
local warning = warned[#warned]
-- The pause is counted on the stand-in's clock; a frame either way on the client's.
assert(warning and warning > gone + 14.9, "the dragon's warning came before the pause after the boss was over")
assert(Time.now - warning < 1, "the report stayed over the dragon's warning")
wait("ice_frost", 10)
assert(dragons == 1 and find "ice_piton_1", "the dragon's pitons")
sleep(1.5)
shot "dragon"
aimed.wait_for_wallet()
