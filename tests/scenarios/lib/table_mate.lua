-- One of two clients at one table (see shared_table.sh). It says what it sees, for the two accounts to be compared.
local sitting = require "lib.sitting"

login()
EventCenter.Listen("fish_new", function(args)
    print(("fish %d kind %d path %d at %.1f"):format(args[1], args[2], args[4].pathId, args[4].enterTime))
end)
enter_room(28001)
wait_until(function() return Game.players:Get(1) ~= nil and Game.players:Get(2) ~= nil end, 120)

local own = sitting.count("catch_success", function(args) return args[2] == Game.seatId end)
local others = sitting.count("catch_success", function(args) return args[2] ~= Game.seatId end)
local shots = sitting.count("fire_battery", function(args) return args[1] ~= Me.userId end)
EventCenter.Listen("catch_success", function(args) print(("catch %d by %d"):format(args[4], args[2])) end)
for _ = 1, 120 do
    sitting.hunt(1)
    if own.times >= 2 and others.times >= 2 and shots.times > 0 then return end
end
error(("%d own catches, %d of the other's, %d of the other's shots"):format(own.times, others.times, shots.times))
