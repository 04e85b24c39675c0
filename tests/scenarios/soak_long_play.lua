-- Hours at a full table: nothing piles up, and whenever play rests the wallet shows the stand-in's balance.
local growth = require "lib.growth"
local sitting = require "lib.sitting"

local SECONDS_OF_A_SPELL = rounds(15, 120)

-- The count is taken in an emptied sea, and a stretch is judged by the least that was alive in it.
local function play(spells)
  local least
  for spell = 1, spells do
    standin.catches(spell % 2 == 1 and "always" or "chance")
    sitting.hunt(SECONDS_OF_A_SPELL)
    standin.catches "never"
    standin.schedule "none"
    standin.clear_sea()
    sitting.settle()
    if #windows() > 0 then UIPopup.Clear() end
    least = growth.least(least, census())
    standin.schedule "all"
  end
  return least
end

standin.set { gold = 50000000 }
report_listener_errors()
login()
enter_room(28001)
play(rounds(1, 10))
local before = play(rounds(1, 10))
play(rounds(0, 90))
local after = play(rounds(1, 10))
assert(scene() == "game")
-- The short round ends within the warm-up.
if rounds(0, 1) == 1 then growth.assert_flat(before, after) end
