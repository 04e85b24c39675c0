-- Hours of a sitting that goes round the game: every button of the bare lobby and what it opens, then a spell at a
-- table with its skills, and back. After the first hour nothing piles up: objects, listeners, pending calls, the heap
-- and the interpreters' memory.
local arsenal = require "lib.arsenal"
local growth = require "lib.growth"
local sitting = require "lib.sitting"

local SECONDS_AT_TABLE, LONGEST_WAY_OUT = 60, 12
local rounds_done = 0

-- What the bare lobby keeps up, such as the layer of touch effects.
local bare = 0
local function lobby_at_rest()
  return scene() == "lobby" and #windows() <= bare and not find "message_box"
end

-- Whatever a button opened is closed as a player would: the back key, or the button of a box.
local function back_to_lobby()
  for try = 1, LONGEST_WAY_OUT do
    if lobby_at_rest() then return end
    if scene() == "login" then
      login()  -- the lobby's back key asks to log out
    elseif scene() == "game" then
      pcall(tap, "btnShowMenu")
      pcall(tap, "btnLeave")
      pcall(tap, "message_box/btnOk")
      pcall(wait_scene, "lobby", 20)
    elseif find "message_box/btnOk" then
      pcall(tap, "message_box/btnOk")
    elseif find "mode_tips/btnTipOk" then
      pcall(tap, "mode_tips/btnTipOk")  -- the deeper rooms' tip, which only its button closes
    elseif try % 2 == 0 and find "btnClose" then
      pcall(tap, "btnClose")  -- a window that the back key leaves up
    else
      back()
    end
    sleep(0.5)
  end
  error("no way back to the lobby from " .. scene() .. "/" .. (windows()[#windows()] or ""))
end

-- Each button of the bare lobby, pressed in turn; its window stays up for a moment. One that logs out or starts a
-- battle is pressed once: the battle has a spell of its own.
local once, pressed = {}, 0
local function tour()
  back_to_lobby()
  for _, point in ipairs(buttons()) do
    local key = point.x .. "," .. point.y
    if not once[key] then
      back_to_lobby()
      tap(point.x, point.y)
      pressed = pressed + 1
      sleep(1.5)
      if scene() == "login" then
        once[key] = true
        login()
      elseif scene() ~= "lobby" then
        once[key] = true
      end
    end
  end
  back_to_lobby()
end

local function spell()
  enter_room(28002)
  wait_gone "loading"
  arsenal.skills()
  arsenal.start_auto_fire()
  sitting.hunt(SECONDS_AT_TABLE // 2)
  arsenal.stop_auto_fire()
  sitting.hunt(SECONDS_AT_TABLE // 2)
  arsenal.clear()
  back_to_lobby()
  sitting.settle()
end

local started = Time.unscaledNow
local function round()
  rounds_done = rounds_done + 1
  tour()
  spell()
  return census()
end

-- A stretch is judged by the least that was alive at the end of each of its rounds.
local function stretch(count)
  local least
  for _ = 1, count do least = growth.least(least, round()) end
  local names = {}
  for name in pairs(least) do table.insert(names, name) end
  table.sort(names)
  local line = { ("after %d rounds, %d buttons (%d simulated minutes):"):format(rounds_done, pressed, math.floor((Time.unscaledNow - started) / 60)) }
  for _, name in ipairs(names) do table.insert(line, name .. " " .. least[name]) end
  print(table.concat(line, " "))
  return least
end

-- A high level opens every room and window, and no level-up adds to the gold or opens a window. Auto fire in room
-- 28002 costs about 330,000 gold a round, so the wallet holds enough for four hours of bad luck.
standin.set { gold = 500000000, diamonds = 50000, level = 100, weapon = 2136, vip = 5 }
arsenal.stock()
report_listener_errors()
login()
bare = #windows()
-- A round takes about two simulated minutes, so the warm-up of 30 rounds is an hour, and 120 rounds are four.
local warm_up, judged = rounds(1, 30), rounds(1, 15)
stretch(warm_up)
local before = stretch(judged)
for _ = 1, rounds(0, 4) do stretch(judged) end
local after = stretch(judged)
if rounds(0, 1) == 1 then
  growth.assert_flat(before, after)
  assert(after.lua <= before.lua * 1.15, ("the interpreters grew from %d to %d kB"):format(before.lua, after.lua))
end
