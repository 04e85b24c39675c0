-- A player who waits two minutes at every prompt, taps everywhere but where the hand points and reshapes the window
-- still gets through.
local Guide = require "lib.guide"

-- The second account has the id of one of the tutorial's robots.
standin.add_account("13800000001", "secret123")
Guide.loginAsNewcomer()
assert(Me.userId == 10002)

Guide.playUntil(0, function(path)
    local step = Guide.step()
    sleep(120)
    assert(step == 80010 or find "btnSkip")
    for _, point in ipairs { { -500, 280 }, { 400, -200 }, { -450, -100 }, { -227, -280 } } do
        tap(point[1], point[2])
    end
    if path == "quarry" then
        tap(-46, -274)
        tap(46, -274)
    end
    sleep(6)
    resize(1024, 768)
    sleep(0.2)
    if path == "clickArea" then assert(find(path).position.y == find("skill_lock").position.y) end
    resize(1136, 640)
    sleep(0.2)
    assert(Guide.step() == step and find(path))
end)
Guide.waitForTable()
assert(standin.gold() > 20000)
