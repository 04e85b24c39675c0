-- A player who comes to the lobby with too little gold for a shot sees the relief's countdown on its dock; once it
-- has run out, a tap pays, and the box that says so leads to a table.
local aimed = require "lib.aimed"

standin.set { gold = 5 }
login()
-- A broke player is offered the discount packs first.
wait("dole_main/anchor/btnClose", 10)
tap "dole_main/anchor/btnClose"
wait_gone "dole_main"
wait "benefit_lobby/textTime"
sleep(1)
assert(text "benefit_lobby/textTime":match "^00:[23]%d$", text "benefit_lobby/textTime")
shot "countdown"
tap "benefit_lobby/goldImage/bubble"
sleep(0.5)
assert(standin.gold() == 0 and find "benefit_lobby", "too early: the server says no")

wait_gone("benefit_lobby/textTime", 40)
sleep(1.2)
shot "ready"
tap "benefit_lobby/goldImage/bubble"
wait "message_box"
assert(text "message_box/tips" == "恭喜获得20,005金币，快去渔场大显身手吧！", text "message_box/tips")
wait_gone "benefit_lobby"
shot "paid"
aimed.wait_for_wallet()
tap "message_box/btnOk"
wait_scene "game"
wait_gone "loading"
aimed.wait_for_wallet()
