local Guide = require "lib.guide"

wait_scene("guide", 60)
wait "player_battery"
assert(Guide.step() == 70010 and text "player_battery/multiple" == "20")
assert(HandlerPlayerProperty.inst.gold > 9000)
Guide.playUntil(0)
Guide.waitForTable()
assert(standin.gold() > 20000)
