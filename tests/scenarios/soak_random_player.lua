-- A player without a plan, from the launch onwards, who likes best what it has not pressed yet. Nothing may log an
-- error, every screen must have a way out, and when play rests at the end the wallet shows what the stand-in holds.
-- The long round: REEF_SOAK=1 bin/reefshot-drive ../../tests/scenarios/soak_random_player.lua --seed N
local sitting = require "lib.sitting"

local ACTIONS_BETWEEN_EXITS, LONGEST_WAY_OUT = 60, 400
local SIZES = { { 1136, 640 }, { 1024, 768 }, { 1680, 720 }, { 640, 360 }, { 480, 800 } }
local WORDS = { "13800000000", "123456", "海风", "<b>{0}", "REEFSHOT", string.rep("9", 80) }
local CURIOSITY = 0.75 -- how often the least pressed button wins over any button

local function any(list) return list[math.random(#list)] end
local function anywhere() return math.random(-560, 560), math.random(-315, 315) end

-- The touch effect stays on the layer of windows, but nobody closes it.
local function open_windows()
  local open = {}
  for _, window in ipairs(windows()) do
    if window ~= "ui_base_touch_effect" then table.insert(open, window) end
  end
  return open
end

local function screen()
  local open = open_windows()
  return scene() .. "/" .. (open[#open] or "") .. (find "message_box" and "/box" or "")
end

-- How often each button of each screen has been pressed, by where it stands and what it says: a button that says
-- something new where another stood (the bag's "use" in place of its "buy") is new to the player.
local presses = {}
local function spot_of(point, name) return ("%s %d %d %s"):format(screen(), point.x // 8, point.y // 8, name) end

local function least_pressed(places)
  local least, fewest = {}, math.huge
  for index, place in ipairs(places) do
    local count = presses[place] or 0
    if count < fewest then least, fewest = {}, count end
    if count == fewest then table.insert(least, index) end
  end
  return any(least)
end

-- What each button said when the player last looked. One whose words have just changed, such as the bag's button
-- once an item is chosen, catches the eye; a count that went down does not.
local captions = {}
local function caption_changed(spot, caption)
  local before = captions[spot]
  captions[spot] = caption
  return before ~= nil and before ~= caption and not caption:find "^[%d,.]*$"
end

-- The names of buttons that this player never presses by choice.
local shunned = {}
local function is_shunned(name)
  for _, pattern in ipairs(shunned) do
    if name:find(pattern) then return true end
  end
  return false
end

local function press_button()
  local points, labels = {}, {}
  local all_labels = button_labels()
  for index, point in ipairs(buttons()) do
    local label = all_labels[index] or ""
    if not is_shunned(label:match "^%S*") then
      table.insert(points, point)
      table.insert(labels, label)
    end
  end
  if #points == 0 then return sleep(0.3) end
  local places, changed = {}, {}
  for index, point in ipairs(points) do
    local name, caption = (labels[index] or ""):match "^(%S*) ?(.*)$"
    local spot = spot_of(point, name)
    places[index] = spot .. " " .. caption
    if caption_changed(spot, caption) then table.insert(changed, index) end
  end
  local index
  if #changed > 0 and math.random() < CURIOSITY then
    index = any(changed)
  else
    index = math.random() < CURIOSITY and least_pressed(places) or math.random(#points)
  end
  presses[places[index]] = (presses[places[index]] or 0) + 1
  tap(points[index].x, points[index].y)
  sleep(math.random() * 0.3)
end

local function hold_anywhere()
  local x, y = anywhere()
  hold(x, y, math.random())
end

local function drag_anywhere()
  local x, y = anywhere()
  local toX, toY = anywhere()
  drag(x, y, toX, toY, math.random() * 0.3)
end

local WEIGHTED_ACTIONS = {
  { 55, press_button },
  { 12, function() tap(anywhere()) end },
  { 8, hold_anywhere },
  { 8, drag_anywhere },
  { 6, back },
  { 4, function() type_text(any(WORDS)) end },
  { 4, function() sleep(math.random() * 2) end },
  { 2, function() resize(table.unpack(any(SIZES))) end },
  { 1, standin.close },
}

local function act()
  local roll = math.random(100)
  for _, action in ipairs(WEIGHTED_ACTIONS) do
    roll = roll - action[1]
    if roll <= 0 then return action[2]() end
  end
end

-- With the player's own means, so without a lost link. The bare lobby is home.
local function find_way_out()
  local start = screen()
  for _ = 1, LONGEST_WAY_OUT do
    if screen() ~= start or start == "lobby/" or quit_requested() then return end
    any { press_button, press_button, press_button, back, hold_anywhere } ()
  end
  error("no way out of " .. start)
end

local function tap_if_reachable(path)
  local point = find(path) and buttons(find(path))[1]
  if point then tap(point.x, point.y) end
  return point ~= nil
end

-- Seeds take turns at being each of these players, so that what only some accounts meet is met across the seeds:
-- the guide and the greetings of a beginner's first days; a rich player with a full bag (the lucky cards, the peach
-- race, a cannon box, a wing) in the New Year week, on a weekend (the festival check-in, the competition); a broke
-- newcomer (relief, the discount reel) of the new shop on a machine without a browser (the pages in the game's own
-- windows); a certified adult with a phone number and two roles, who may switch between them.
local FULL_BAG = {
  [3111] = 30, [3112] = 30, [3113] = 30, [3114] = 30, [3115] = 50, [3451] = 2, [3550] = 1, [3740] = 3, [3741] = 3,
  [3901] = 1,
}
local function rich(extra)
  local state = { gold = 50000000, diamonds = 5000, exp = 1, level = 100, items = FULL_BAG }
  for key, value in pairs(extra or {}) do state[key] = value end
  return state
end
local NEW_YEAR_WEEKEND = 1798891200 -- Saturday, 2 January 2027, at noon
local PHONE, PASSWORD = "13900139000", "coral123"
local PLAYERS = {
  {
    name = "a beginner, who meets the guide first",
    state = { exp = 0, gold = 0, diamonds = 0 },
    settings = { ["standin.welcome_gifts"] = "true" },
  },
  {
    name = "a rich player in the New Year weekend",
    state = rich { weapon = 2136 }, -- every room, the competition's too
    settings = { ["standin.welcome_gifts"] = "true", ["standin.penny_type"] = "1" },
    date = NEW_YEAR_WEEKEND,
  },
  {
    name = "a broke newcomer of the new shop without a browser",
    state = { gold = 0 },
    settings = { ["standin.welcome_gifts"] = "true", ["standin.store"] = "new", ["drive.browser"] = "false" },
  },
  {
    name = "a rich certified adult with a phone number and two roles",
    state = rich { certification = "adult", weapon = 2114 },
    phone = true,
    roles = 2,
  },
}
local player = PLAYERS[(seed() - 1) % #PLAYERS + 1]
-- A player with a phone number has no reason to play as a guest, which would leave its roles unmet.
if player.phone then table.insert(shunned, "Guest") end

-- Chance alone would spend most of its time on the login's forms. The player with a phone number logs in with it,
-- and enters the role that the list of its roles offers first.
local function log_in_by_phone()
  if tap_if_reachable "accountPanel/btnConfirm" then return end
  tap_if_reachable "iconPassword"
  sleep(0.6) -- the panel slides in
  for input, value in pairs { mobile = PHONE, password = PASSWORD } do
    -- A field is no button, and a message may cover it.
    if find(input) and pcall(tap, input) then
      clear_text()
      type_text(value)
    end
  end
  tap_if_reachable "btnLogin"
end

local function move_on()
  local path = ({ launcher = "btnAgree", login = "btnGuest", lobby = "btnQuickStart" })[scene()]
  if not path or not find(path) then return end
  if scene() == "login" and not Me.privacyChecked then tap_if_reachable "privacyToggle" end
  if scene() == "login" and player.phone then
    log_in_by_phone()
  elseif scene() == "lobby" and player.phone and Me.mobile == 0 then
    -- A stray tap made a guest of it: back to the login, and in again with its number.
    tap_if_reachable "btnBack"
    sleep(0.5)
    tap_if_reachable "message_box/btnOk"
  else
    tap_if_reachable(path)
  end
  sleep(2)
end

-- Now and then the player stays at a table for as long as the world boss takes to come and go, as players do.
local LINGER_EVERY, LINGER_HOLDS, HOLD_SECONDS = 5000, 30, 15
local function linger()
  for _ = 1, LINGER_HOLDS do
    if scene() ~= "game" then return end
    hold(math.random(-400, 400), math.random(-100, 250), HOLD_SECONDS)
  end
end

-- Back to the bare lobby through the player's own buttons: closing windows, leaving the table, logging in again.
local function go_home()
  for attempt = 1, LONGEST_WAY_OUT do
    cancel_quit()
    if screen() == "lobby/" then return end
    local logging_in = scene() == "launcher" or scene() == "login"
    if find "message_box/btnOk" then
      tap_if_reachable "message_box/btnOk"
    elseif logging_in and attempt % 2 == 1 then
      move_on()
    elseif #open_windows() > 0 then
      -- Not every window listens to the back key; a player looks for its cross, or presses something.
      if attempt % 3 == 0 then
        press_button()
      elseif attempt % 3 == 1 and find "btnClose" then
        tap_if_reachable "btnClose"
      else
        back()
      end
    elseif scene() == "game" then
      tap_if_reachable "btnShowMenu"
      tap_if_reachable "btnLeave"
    elseif scene() ~= "lobby" then
      move_on()
    end
    sleep(0.5)
  end
  error("the player cannot get home from " .. screen())
end

for key, value in pairs(player.settings or {}) do set(key, value) end
if player.date then skip_time(player.date - Utils.GetTimeStamp()) end
if player.state then standin.set(player.state) end
if player.phone then standin.add_account(PHONE, PASSWORD, player.roles) end
print(player.name)
-- It comes back with its number.
for _ = 1, 60 do
  if not player.phone or scene() == "lobby" then break end
  move_on()
  sleep(0.5)
end

local visited, opened, stay_due = {}, {}, false
after_frame(function()
  for _, window in ipairs(open_windows()) do opened[window] = true end
end)
report_listener_errors()
sleep(0.1)
for number = 1, rounds(500, 100000) do
  act()
  visited[scene()] = (visited[scene()] or 0) + 1
  if number % ACTIONS_BETWEEN_EXITS == 0 then find_way_out() end
  if number % 20 == 10 then move_on() end
  -- Once due, the stay waits for the player's next table.
  if number % LINGER_EVERY == 0 then stay_due = true end
  if stay_due and scene() == "game" then
    linger()
    stay_due = false
  end
  cancel_quit()
end

for name, actions in pairs(visited) do print("actions in " .. name, actions) end
print(Me.mobile > 0 and "last logged in with a phone number" or "last logged in as a guest")
local names = {}
for name in pairs(opened) do table.insert(names, name) end
table.sort(names)
print(("%d windows opened: %s"):format(#names, table.concat(names, " ")))
local served, never = 0, {}
for key, times in pairs(standin.served()) do
  if times > 0 then served = served + 1 else table.insert(never, key) end
end
table.sort(never)
print(("%d of %d requests served; never: %s"):format(served, served + #never, table.concat(never, " ")))
assert(visited.lobby, "the player never got as far as the lobby")

go_home()
sitting.settle()
