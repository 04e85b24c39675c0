-- Trips between the lobby and a battle leave nothing behind.
local growth = require "lib.growth"
local sitting = require "lib.sitting"

local function trip()
  enter_room(28001)
  wait_gone "loading"
  hold(0, 100, 2)
  tap "btnShowMenu"
  tap "btnLeave"
  tap "message_box/btnOk"
  wait_scene "lobby"
  sitting.settle()
  return census()
end

login()
for _ = 1, rounds(1, 10) do trip() end
local before, after = trip(), nil
for _ = 1, rounds(2, 200) do after = trip() end
growth.assert_flat(before, after)
