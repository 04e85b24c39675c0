-- A pack of the discount reel bought, and the game left before its reel could turn: for dole_resume.2.lua.
local Dole = require "lib.dole"

set("standin.dole_turns", "1")
Dole.offered(400)
tap "dole_main/leftCard/btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return standin.player().notes.dole.pending ~= "" end, 5)
