-- Played by kills_test.cpp on a stand-in of its own process. It plays on through lost links, using its skills, lasers
-- and bombs now and then, and after every frame prints the player, the gold and experience that the server last
-- confirmed, whether it sits at a table, how often the server has logged it in, and the frames since it used a weapon.
local logins, sinceWeapon = { user_info = 0, game_data = 0 }, 9999
for key in pairs(logins) do NetCenter.Listen(key, function() logins[key] = logins[key] + 1 end) end

after_frame(function()
  sinceWeapon = sinceWeapon + 1
  local known = scene() ~= "login" and Me.userId > 0 and logins.game_data > 0
  print(known and Me.userId or 0, Me.gold, Me.exp, scene() == "game" and 1 or 0,
    math.min(logins.user_info, logins.game_data), sinceWeapon)
end)

local WEAPONS = { "skill_lock", "skill_freeze", "skill_summon", "skill_fury", "laser1", "laser2", "laser3", "laser4",
  "nbomb", "superNbomb" }

local function use_a_weapon()
  local button = WEAPONS[math.random(#WEAPONS)]
  if button:find "skill" then
    if not pcall(tap, button) then return end
  elseif not pcall(tap, "btnWeapons") or not pcall(tap, "rack/" .. button) then
    return
  end
  sinceWeapon = 0
  sleep(0.6)
  drag(0, 0, math.random(-300, 300), math.random(-60, 150), 0.3)
end

-- A lost link ends in a box whose button tries again; a lost battle ends in the lobby.
login()
while true do
  if find "message_box/btnOk" then
    pcall(tap, "message_box/btnOk")
    sleep(0.5)
  elseif find "level_up/btnGet" then
    pcall(tap, "level_up/btnGet")
  elseif find "newbie_reward_view" or find "lottery_window" or find "achievement_main" then
    -- A hold on a bar or a notice of the HUD opens its window, which would cover the weapons from then on.
    for _, window in ipairs { "newbie_reward_view", "lottery_window", "achievement_main" } do
      if find(window) then pcall(tap, window .. "/btnClose") end
    end
  elseif scene() == "lobby" and NetMonitor.Inst:CheckState() and find "btnQuickStart" then
    pcall(enter_room, 28001)
  elseif scene() == "game" and not find "loading" then
    if math.random(8) == 1 then use_a_weapon() end
    hold(math.random(-300, 300), math.random(-100, 200), 0.5)
  else
    sleep(0.2)
  end
end
