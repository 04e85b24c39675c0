-- Hours at a full table with every weapon: nothing piles up, and whenever play rests the wallet shows the stand-in's
-- balance.
local arsenal = require "lib.arsenal"
local growth = require "lib.growth"
local sitting = require "lib.sitting"

local SECONDS_OF_A_SPELL = rounds(15, 120)
local turn = 0

-- Each spell brings a weapon of each kind, in turns. The count is taken in an emptied sea, and a stretch is judged by the
-- least that was alive in it.
local function play(spells)
  local least
  for _ = 1, spells do
    turn = turn + 1
    arsenal.aimed(turn)
    arsenal.fish_weapon(turn)
    standin.catches(turn % 2 == 1 and "always" or "chance")
    arsenal.skills()
    if turn % 3 == 0 then arsenal.start_auto_fire() end
    sitting.hunt(SECONDS_OF_A_SPELL)
    arsenal.stop_auto_fire()
    standin.catches "never"
    standin.schedule "none"
    standin.clear_sea()
    sitting.settle()
    arsenal.clear()
    least = growth.least(least, census())
    standin.schedule "all"
  end
  return least
end

-- A high level keeps the room open, and no level-up adds to the gold or opens a window.
standin.set { gold = 50000000, level = 100, weapon = 2114 }
arsenal.stock()
report_listener_errors()
login()
enter_room(28002)
-- Each stretch prints its census: caches fill for a while, and then nothing grows.
local function stretch(spells)
  local least = play(spells)
  local names = {}
  for name in pairs(least) do table.insert(names, name) end
  table.sort(names)
  local line = { "after " .. turn .. " spells:" }
  for _, name in ipairs(names) do table.insert(line, name .. " " .. least[name]) end
  print(table.concat(line, " "))
  return least
end

-- The warm-up is an hour: by then every fish, weapon and picture of the room has been seen.
for _ = 1, rounds(1, 3) do stretch(rounds(1, 10)) end
local before = stretch(rounds(1, 10))
for _ = 1, rounds(0, 7) do stretch(10) end
local after = stretch(rounds(1, 10))
assert(scene() == "game")
-- The short round ends within the warm-up.
local full = rounds(0, 1) == 1
if full then growth.assert_flat(before, after) end
arsenal.report(full)
