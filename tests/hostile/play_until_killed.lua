-- Played by kills_test.cpp: wins gold, and reports the player and the stand-in's balance after every frame.
standin.catches "always"
local known = false
after_frame(function()
  known = known or scene() == "lobby"
  print(known and Me.userId or 0, known and standin.gold() or 0, scene() == "game" and 1 or 0)
end)

login()
enter_room(28001)
for _ = 1, 600 do hold(math.random(-300, 300), math.random(-100, 200), 0.5) end
