-- A player without a plan, from the launch onwards. Nothing may log an error, and every screen must have a way out.
local ACTIONS_BETWEEN_EXITS, LONGEST_WAY_OUT = 60, 400
local SIZES = { { 1136, 640 }, { 1024, 768 }, { 1680, 720 }, { 640, 360 }, { 480, 800 } }
local WORDS = { "13800000000", "123456", "海风", "<b>{0}", "REEFSHOT", string.rep("9", 80) }

local function any(list) return list[math.random(#list)] end
local function anywhere() return math.random(-560, 560), math.random(-315, 315) end

local function press_button()
  local points = buttons()
  if #points == 0 then return sleep(0.3) end
  local point = any(points)
  tap(point.x, point.y)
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

local function screen()
  local open = windows()
  return scene() .. "/" .. (open[#open] or "") .. (find "message_box" and "/box" or "")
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
  local point = buttons(find(path))[1]
  if find(path) and point then tap(point.x, point.y) end
end

-- Chance alone would spend most of its time on the login's forms.
local function move_on()
  local path = ({ launcher = "btnAgree", login = "btnGuest", lobby = "btnQuickStart" })[scene()]
  if not path or not find(path) then return end
  if scene() == "login" and not Me.privacyChecked then tap_if_reachable "privacyToggle" end
  tap_if_reachable(path)
  sleep(2)
end

local visited = {}
report_listener_errors()
sleep(0.1)
for number = 1, rounds(500, 100000) do
  act()
  visited[scene()] = (visited[scene()] or 0) + 1
  if number % ACTIONS_BETWEEN_EXITS == 0 then find_way_out() end
  if number % 20 == 10 then move_on() end
  cancel_quit()
end
for name, actions in pairs(visited) do print(name, actions) end
assert(visited.lobby, "the player never got as far as the lobby")
