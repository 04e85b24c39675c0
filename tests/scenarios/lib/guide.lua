-- Plays the forced guide as its screen asks.
local Guide = {}

local LONGEST_STEP = 40

function Guide.step() return GuideManager.guideStepId end

function Guide.loginAsNewcomer()
    standin.set { exp = 0, gold = 0, diamonds = 0 }
    login()
    assert(scene() == "newbie")
end

local function press(path, prompt)
    wait(path, LONGEST_STEP)
    prompt(path)
    tap(path)
end

local function lock(prompt)
    press("clickArea", prompt)
    press("quarry", prompt)
end

-- What the player does in each step that waits for them.
local MOVES = {
    [10010] = function(prompt)
        press("btnReceive", prompt)
        tap "foot/btnClose"
    end,
    [30010] = function()
        wait "guide_fire"
        hold(-90, 90, 4)
    end,
    [40010] = function(prompt)
        wait("weapon_upgrade/pointers", LONGEST_STEP)
        press("weapon_upgrade/panel", prompt)
    end,
    [50011] = lock,
    [60011] = function(prompt) press("clickArea", prompt) end,
    [60012] = lock,
    [70011] = lock,
    [80010] = function(prompt) press("btnEnd", prompt) end,
}

-- Plays the current step to its end. `prompt(path)` is called whenever the guide waits for a tap on `path`.
function Guide.playStep(prompt)
    wait_scene("guide", LONGEST_STEP)
    local step = Guide.step()
    if MOVES[step] then MOVES[step](prompt or function() end) end
    wait_until(function() return Guide.step() ~= step end, LONGEST_STEP)
end

function Guide.playUntil(step, prompt)
    while Guide.step() ~= step do Guide.playStep(prompt) end
end

function Guide.waitForTable()
    wait_until(function() return scene() == "game" and Game.playing and not find "loading" end, LONGEST_STEP)
end

-- A newcomer's first table opens the online gift, whose closing unlocks the red packets' button.
function Guide.closeOnlineGift()
    wait("online_gift", 10)
    tap "online_gift/btnClose"
    wait_gone "online_gift"
    wait("btnFreeMoneyGift", 3)
    wait_gone("item_collect", 8)
end

-- A launch that finds the guide at `step`, and ends once the server has named the next.
function Guide.resumeAndPlay(step)
    if step == 10010 then Guide.loginAsNewcomer() end
    wait_scene("guide", 60)
    assert(Guide.step() == step)
    repeat Guide.playStep() until standin.player().notes.guide and standin.player().notes.guide.step ~= step or Guide.step() == 0
    if step ~= 80010 then return end
    Guide.waitForTable()
    assert(standin.gold() > 20000)
end

return Guide
