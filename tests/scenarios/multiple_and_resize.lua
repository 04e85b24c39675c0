-- The stake goes round with the two buttons, and play goes on in a window of another shape.
local sitting = require "lib.sitting"

standin.set { weapon = 2102 }
standin.catches "never"
login()
enter_room(28001)
standin.set { level = 100 } -- so high that no level-up window covers the table

local function shown() return tonumber(text "seat1/player_battery/multiple") end
local function cost_of_a_tap()
    local before = standin.gold()
    tap(0, 100)
    sleep(1)
    return before - standin.gold()
end

wait_gone "loading"
while shown() ~= 10 do
    tap "player_multiple/btnSub"
    sleep(0.3)
end
assert(cost_of_a_tap() == 10)
tap "player_multiple/btnAdd"
sleep(0.3)
assert(shown() == 20 and cost_of_a_tap() == 20)
tap "player_multiple/btnAdd"
wait "seat1/player_battery/lock"
shot "locked"
tap "player_multiple/btnAdd"
wait_gone "seat1/player_battery/lock"
assert(shown() == 10)

standin.catches "always"
for _, size in ipairs { { 1024, 768 }, { 1680, 720 } } do
    resize(size[1], size[2])
    local caught = sitting.count("catch_success", function(args) return args[2] == 1 end)
    sitting.hunt(5)
    shot(size[1] .. "x" .. size[2])
    assert(caught.times > 0)
    assert(math.abs(find("seat1/player_battery").localPosition.y + Position.halfUIHeight) < 1)
end
sitting.settle()
