-- Without experience the road still leads past the lobby, but to a real table.
wait_scene("newbie", 60)
require("lib.guide").waitForTable()
assert(standin.gold() == 9000)
