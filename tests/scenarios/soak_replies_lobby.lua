-- No reply, however damaged, may crash or stall the lobby.
local hostile = require "lib.hostile"

overhear_replies()
login()
local function restore()
  if scene() ~= "lobby" then World.LoadScene "lobby" wait_scene "lobby" end
  hostile.close_windows()
end
hostile.sweep(restore)
hostile.sweep_windows(restore)
shot "after"
