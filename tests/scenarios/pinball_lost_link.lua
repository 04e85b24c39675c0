-- The link drops during a Pro game: the window closes with the reconnection, and the lobby asks for the game again,
-- which reopens it with the balls that are left.
standin.set { items = { [3588] = 2 } }
login()
wait("ballinko_heat_pro", 15)
local asked = standin.requests("game/get_pinball_v1_info")
standin.close()
tap "message_box/btnOk"
wait_gone("ballinko_heat_pro", 20)
wait("ballinko_heat_pro", 30)
assert(standin.requests("game/get_pinball_v1_info") > asked)
sleep(4.5)
assert(text "boardFree/textBall" == "2")
shot "reopened"
