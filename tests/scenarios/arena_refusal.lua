-- A second match of the day costs diamonds: the fee's question, then the server's refusal for want of them, which says
-- why and leads back to the lobby; with enough, the entry pays the fee.
local sitting = require "lib.sitting"
standin.set{weapon = 2121, gold = 300000, diamonds = 5,
            notes = {arenaDays = {{day = "2026-05-28", best = 300, matches = 1}}}}  -- the simulated clock's day
login()
tap("arena_btn/Button")
wait("arena_main")
sleep(0.6)
assert(find("btnStart/fee") and text("btnStart/fee/textFee") == "20", "no fee shown")
shot("fee")
tap("btnStart")
wait("message_box")
assert(text("message_box/tips"):find("是否花费20钻石", 1, true), text("message_box/tips"))
sleep(0.5)
shot("ask")
tap("message_box/btnOk")
wait_scene("game")
wait_until(function() return find("message_box") and text("message_box/tips"):find("钻石不足", 1, true) end, 10)
sleep(0.5)
shot("refused")
assert(standin.diamonds() == 5, "the refused entry charged " .. 5 - standin.diamonds())
tap("message_box/btnOk")
wait_scene("lobby")
sleep(1)
assert(HandlerPlayerProperty.inst.diamond == standin.diamonds() and HandlerPlayerProperty.inst.gold == standin.gold())

standin.set{diamonds = 50}
sleep(1)
tap("arena_btn/Button")
wait("arena_main")
sleep(0.6)
tap("btnStart")
wait("message_box")
tap("message_box/btnOk")
wait("arena_pro_left", 15)
assert(standin.diamonds() == 30, "the fee took " .. 50 - standin.diamonds())
sitting.settle()
