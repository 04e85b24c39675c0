-- The jump game from the activity centre: a paid round of three leaps, each charged by holding the stage and judged
-- by the stand-in from the charge alone, and a round that ends in the sea, paid for the crates it reached.
local wallet = HandlerPlayerProperty.inst

login()
require("lib.activity").open("jump")
wait_until(function() return text "prizes" ~= "" end)
sleep(0.5)
shot "page"

-- Another tab and back: the page that went hears nothing more, and the new one fills its prizes.
tap "tab_push_push"
wait "push_push"
sleep(0.5)
tap "tab_jump"
wait "jump"
wait_until(function() return text "prizes" ~= "" end)
sleep(0.5)

local stage = find("stage").position

-- Holds until the bar shows about `charge`, lets go, and waits for the landing and the stand-in's judgement.
local jumper
local function leap(charge, name)
    local judged = standin.requests "game/jump_jump_leap"
    hold(stage.x, stage.y, charge / 0.9)
    wait_until(function() return standin.requests "game/jump_jump_leap" == judged + 1 end, 3)
    sleep(1.6)
    if name then shot(name) end
end

local function start()
    tap "btnStart"
    jumper = find("jumper")
    wait "hint"
    sleep(0.3)
end

-- The first course's gaps are 0.17, 0.28 and 0.37: a weak charge, a strong one and a stronger one reach them.
local before, diamonds = standin.gold(), standin.diamonds()
start()
assert(standin.gold() == before - 1000, "a round costs its gold")
shot "ready"
leap(0.57, "first")
assert(text "result":find("1/3"), "the first crate is reached")
local function onCrate(i)
    return math.abs(jumper.localPosition.z - find("box" .. i).localPosition.z) < 1e-4
end
assert(onCrate(1), "the jumper settles on the middle of the crate that it reached")
leap(0.8, "second")
assert(text "result":find("2/3"), "the second crate is reached")
leap(1.06)
wait "reward_5"
assert(onCrate(3))
sleep(0.8)
shot "cleared"
assert(standin.gold() == before - 1000 + 800 + 1500 + 3000 and standin.diamonds() == diamonds + 5,
    "the stand-in pays all three crates")
tap "reward_5/btnClose"
wait_gone "reward_5"

-- The second course starts with a gap of 0.25; a strong charge reaches it and a feeble one falls short of the next.
-- A round left part way goes on from the crate it reached.
before = standin.gold()
start()
leap(0.72)
assert(text "result":find("1/3"))
local starts = standin.requests "game/jump_jump_start_game"
NetSender.SendFishMsg("game", "jump_jump_start_game")
wait_until(function() return standin.requests "game/jump_jump_start_game" == starts + 1 end)
sleep(0.5)
assert(standin.gold() == before - 1000, "a round goes on without paying again")
assert(math.abs(jumper.localPosition.z - 0.25) < 1e-4, "the jumper stands on the crate it reached")
sleep(0.2)
-- A press while the bar is held charges it; part way up it is shown with its aim line.
local judged = standin.requests "game/jump_jump_leap"
hold(stage.x, stage.y, 0.2)
wait_until(function() return standin.requests "game/jump_jump_leap" == judged + 1 end, 3)
sleep(0.3)
shot "falling"
wait "reward_5"
assert(jumper.localPosition.y < 0, "a leap short of the crate falls into the sea")
assert(standin.gold() == before - 1000 + 800, "the crates reached before the fall are paid")
tap "reward_5/btnClose"
wait_gone "reward_5"
sleep(0.5)
shot "missed"

-- A round pays once: a leap claimed after its end is refused.
local paid = standin.gold()
NetSender.SendFishMsg("game", "jump_jump_leap", { "charge", 0.8 })
wait_until(function() return standin.requests "game/jump_jump_leap" == judged + 2 end)
sleep(0.5)
assert(standin.gold() == paid)

for _, size in ipairs { { 1024, 768 }, { 1680, 720 } } do
    resize(size[1], size[2])
    sleep(0.5)
    shot("page_" .. size[1])
end
resize(1136, 640)
sleep(3)
assert(wallet.gold == standin.gold() and wallet.diamond == standin.diamonds())
