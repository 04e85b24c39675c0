-- A new player's achievements open with the shots: the button's icon flies in from the middle of the sea, and the
-- button itself appears when it has landed.
local Guide = require "lib.guide"

Guide.loginAsNewcomer()
wait("btnSkip", 30)
tap "btnSkip"
tap "btnEnd"
Guide.waitForTable()
Guide.closeOnlineGift()
-- Rich, and past the levels whose windows would interrupt.
standin.set { gold = 100000, level = 100 }

local opened
EventCenter.Listen("evt_show_free_guide", function(args)
    if args[1] == "DockFreeAchievement" then opened = Game.fireCount end
end)
assert(not find "btnAchievement")
wait_until(function()
    hold(0, 100, 1)
    return opened ~= nil
end, 120)
assert(opened == 250, opened)  -- the stand-in's threshold
wait "item_collect"
sleep(0.5)
assert(find "btnAchievement" and not find "btnAchievement/Button", "the icon is still on its way")
shot "flying"
wait("btnAchievement/Button", 6)
shot "landed"
tap "btnAchievement/Button"
wait "achievement_main"
