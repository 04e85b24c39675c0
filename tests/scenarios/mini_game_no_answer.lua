-- The mermaid's window cannot be closed by the back key, so a pick that the server does not answer, here because it
-- has lost the game, ends it after a while.
local aimed = require "lib.aimed"
set("standin.mini_games", "1")

aimed.sit { seat = 4, schedule = "none", weapon = 2114 }
aimed.catch_boss "boss_1542"
standin.catches "never"
wait("mini_game_card", 40)
tap "mini_game_card"
wait("mermaid", 10)
sleep(1)
back()
sleep(0.5)
assert(find "mermaid", "the back key leaves the game open")

local sitting = require "lib.sitting"
standin.set { notes = { mini_game = false } }
tap "board/coin0"
sleep(8)
assert(find "mermaid", "the window waits a while for the answer")
wait_gone("mermaid", 5)
sleep(0.5)
shot "given_up"
assert(scene() == "game", "only the window has gone")
sitting.settle()
