-- The link is lost at each step that the server knows of, and the guide comes back there with its wallet.
local Guide = require "lib.guide"

Guide.loginAsNewcomer()
for _, step in ipairs { 10010, 10011, 20010, 30010, 40010, 50010, 60010 } do
    Guide.playUntil(step)
    wait_scene "guide"
    sleep(0.5)
    standin.close()
    wait_scene("newbie", 30)
    wait_scene "guide"
    sleep(0.3)
    assert(Guide.step() == step)
    assert(HandlerPlayerProperty.inst.gold == (step == 10010 and 4000 or standin.player().notes.guide.chip))
    assert((find "player_battery" ~= nil) == (step >= 20010))
end
-- This launch ends in a step that the server never hears of.
Guide.playUntil(70011)
