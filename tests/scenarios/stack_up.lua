-- The stacking game from the activity centre: the rules first, a game of drops timed to the swing until a box falls
-- or all seven stand, and a second game after it that starts from the base. Nothing is paid either way.
local activity = require "lib.activity"
local sizes = require "lib.sizes"
local wallet = HandlerPlayerProperty.inst

login()
local gold, diamonds = standin.gold(), standin.diamonds()
activity.open "stack_up"
sleep(1)
assert(played("activity_bgm_jenga_free") == 1, "the game plays its own tune")
shot "rules"
tap "btnBegin"
wait "btnDrop"
sleep(0.5)
shot "play"

local game, mascot, stack = find "stack_up/game", find "stack_up/mascot", find "stack_up/stack"
local function along(object) return game:ToLocal(object.position).x end
-- Waits until the swinging box hangs over the stack's top box (or, with `off`, far beside it) and drops it.
local function drop(off)
    wait_until(function() return game:GetComponent("StackUpModel").carrying end)
    local boxes = stack.children
    local top = boxes[#boxes]
    wait_until(function()
        local dx = math.abs(along(mascot) - along(top))
        if off then return dx > 0.9 end
        return dx < 0.06
    end, 6)
    tap "btnDrop"
    sleep(1.2)
end

for i = 1, 3 do drop() end
assert(text "result":find("3/6"), "three boxes stand")
shot "three"
drop()
drop()
drop()
wait "btnAgain"
sleep(0.6)
shot "all_placed"
assert(text "result":find("7"), "the game ends once all seven boxes stand")
assert(StackUp.Height() == 715)
local score = StackUp.Score()
assert(score > 0 and text "score" == tostring(math.floor(score)))

-- The second game starts from the base box with nothing scored, and a box dropped beside the stack ends it.
tap "btnAgain"
wait "btnDrop"
assert(StackUp.Height() == 75 and StackUp.Score() == 0 and text "score" == "0")
assert(#stack.children == 1, "the boxes of the first game are gone")
drop()
assert(text "result":find("1/6"))
drop(true)
wait "btnAgain"
sleep(0.5)
shot "fell"
assert(StackUp.Height() == 135)

sizes.shots "page"
sleep(1)
assert(standin.gold() == gold and standin.diamonds() == diamonds, "the game pays and charges nothing")
assert(wallet.gold == standin.gold() and wallet.diamond == standin.diamonds())
