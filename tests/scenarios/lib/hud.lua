-- What the scenarios of the battle's HUD share.
local sizes = require "lib.sizes"
local hud = {}

function hud.me() return Game.players:Get(Game.seatId) end

-- Logs in with those changes to the account, and sits down in the first room.
function hud.sit(account)
    account = account or {}
    -- The last beginner's level, whose lobby has this room, and whose next level is far enough off that no level-up
    -- window covers the buttons.
    account.level = account.level or 12
    standin.set(account)
    login()
    enter_room(28001)
    wait "skill_lock"
    wait_gone "loading"
end

-- The number on a skill's button.
function hud.count(button) return tonumber(text(button .. "/num")) end

function hud.cover(button) return wait(button .. "/sweep"):GetComponent("Image").fillAmount end

-- Waits until the own seat's panel shows the stand-in's balances.
function hud.settle()
    sleep(3)
    local function shown(label) return tonumber((text("seat" .. Game.seatId .. "/" .. label):gsub(",", ""))) end
    wait_until(function() return shown "gold" == standin.gold() and shown "diamonds" == standin.diamonds() end, 40)
end

-- Taps the fish nearest to the centre, until the server confirms a target.
function hud.lock_a_fish()
    for _ = 1, 10 do
        local nearest
        for _, fish in ipairs(GameView.inst:GetFishesInScreen()) do
            local at = GameView.inst:GetFishPosUI(fish.fishId)
            if not nearest or at.x ^ 2 + at.y ^ 2 < nearest.x ^ 2 + nearest.y ^ 2 then nearest = at end
        end
        tap(nearest.x, nearest.y)
        sleep(0.2)
        if hud.me().lockFishId > 0 then return end
    end
    error "no fish could be locked"
end

-- Shots of the screen as it is, at the narrower and the wider sizes, and back at the first.
function hud.shot_sizes(name)
    sizes.shots(name, 0.4)
    sleep(0.4)
    shot(("%s_1136x640"):format(name))
end

-- The drawer stays out after an entry, until a touch on the sea.
function hud.menu(entry)
    if find "btnShowMenu" then tap "btnShowMenu" end
    tap(entry)
end

local LAYERS = { UI = 1, Popup = 2 }
-- Where an object is drawn, as one number that grows towards the front: the sorting of the nearest canvas of its own or
-- of an ancestor that sorts itself, else of the outermost canvas above it.
function hud.place(path)
    local object, outermost = wait(path), nil
    while object do
        local canvas = object:GetComponent "Canvas"
        if canvas and canvas.overrideSorting then outermost = canvas break end
        outermost = canvas or outermost
        object = object.parent
    end
    assert(outermost, path .. " has no canvas")
    return LAYERS[outermost.sortingLayer] * 100000 + outermost.sortingOrder, outermost.sortingLayer
end

return hud
