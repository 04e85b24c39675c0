-- Trips between the lobby and a battle, each with weapons of its own, leave nothing behind, and the wallet shows the
-- stand-in's balance in the lobby.
local arsenal = require "lib.arsenal"
local growth = require "lib.growth"
local sitting = require "lib.sitting"

local turn = 0

-- Some weapons are still at work when the seat is left.
local function trip()
  turn = turn + 1
  enter_room(28002)
  wait_gone "loading"
  arsenal.skills()
  local kind, nth = turn % 3, (turn + 2) // 3
  if kind == 1 then
    arsenal.aimed(nth)
  elseif kind == 2 then
    arsenal.fish_weapon(nth)
  else
    arsenal.start_auto_fire()
  end
  hold(0, 100, 2)
  arsenal.clear()
  tap "btnShowMenu"
  tap "btnLeave"
  tap "message_box/btnOk"
  wait_scene "lobby"
  sitting.settle()
  arsenal.clear()
  return census()
end

-- A high level keeps the room open, and no level-up adds to the gold.
standin.set { gold = 50000000, level = 100, weapon = 2114 }
arsenal.stock()
login()
for _ = 1, rounds(3, 10) do trip() end
local before, after = trip(), nil
for _ = 1, rounds(3, 200) do after = trip() end
-- In the first minutes the resident size moves by a tenth or more either way while the heap stays put.
growth.assert_flat(before, after, rounds(1, 0) == 1 and { resident = true } or nil)
arsenal.report(rounds(0, 1) == 1)
