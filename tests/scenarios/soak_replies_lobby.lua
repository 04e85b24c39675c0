-- No reply, however damaged, may crash or stall the lobby.
local hostile = require "lib.hostile"

overhear_replies()
login()
hostile.sweep(function()
  if scene() ~= "lobby" then World.LoadScene "lobby" wait_scene "lobby" end
  hostile.close_windows()
end)
shot "after"
