-- Every weapon that a player can use at a table, one turn at a time, for the long rounds.
local arsenal = {}

-- Enough for hours: the skills, the four lasers and both nuclear bombs.
local ITEMS = { 3101, 3102, 3103, 3104, 3106, 3107, 3108, 3109, 3110, 3126 }
local AIMED = { "laser1", "laser2", "laser3", "laser4", "nbomb", "superNbomb" }
-- The fish that carry a weapon, and the effect that shows it won.
local CARRIERS = {
    { kind = 1401, name = "drill", effect = "1401_drill_effect", key = "drill_get" },
    { kind = 1402, name = "super bomb", effect = "1402_sbomb_effect", key = "sbomb_get" },
    { kind = 1403, name = "hammer", effect = "1402_hammer_effect", key = "drammer_get" },
    { kind = 1409, name = "palm strike", effect = "1409_rulaishengzhang_effect", key = "rulaishenzhang_get" },
    { kind = 1410, name = "dragon plate", effect = "1410_dragonplate", key = "dragonplate_get" },
}

-- How often each weapon was used, as the server answered.
arsenal.used = {}

local function note(name) arsenal.used[name] = (arsenal.used[name] or 0) + 1 end

-- Like wait_until, without failing.
local function within(seconds, condition)
    for _ = 1, seconds * 10 do
        if condition() then return true end
        sleep(0.1)
    end
    return condition()
end

-- The touch effect stays whatever is closed.
local function open_window()
    for _, name in ipairs(windows()) do
        if name ~= "ui_base_touch_effect" then return name end
    end
end

local function popup()
    for _, child in ipairs(find("popup_canvas").children) do
        if child.name ~= "touch_effect" and child.activeInHierarchy then return child.name end
    end
end

-- Closes what the weapons' news opened, such as the box of a bomb that hit nothing or a boss's result.
function arsenal.clear()
    for _ = 1, 5 do
        if open_window() then
            UIPopup.Clear()
        elseif find "message_box/btnOk" then
            tap "message_box/btnOk"
        elseif popup() then
            back()
        else
            return
        end
        sleep(0.3)
    end
    error("the window " .. (open_window() or popup() or "message_box") .. " stays open", 2)
end

local function tap_if_clear(path)
    arsenal.clear()
    if find(path) then tap(path) end
end

-- Before the login. Listens once, so that the turns add no listener of their own.
function arsenal.stock()
    local items = {}
    for _, id in ipairs(ITEMS) do items[id] = 100000 end
    standin.set { vip = 3, items = items }
    local function own(name) return function(message) if message.seatId == Game.seatId then note(name) end end end
    for _, carrier in ipairs(CARRIERS) do NetCenter.Listen(carrier.key, own(carrier.name)) end
    NetCenter.Listen("focus_use", own "lock")
    NetCenter.Listen("skill_freeze", own "freeze")
    NetCenter.Listen("magicLamp", own "summon")
    NetCenter.Listen("laser_use", own "laser")
    NetCenter.Listen("nbomb_use", own "nuclear bomb")
    NetCenter.Listen("supper_nbomb_use", own "super nuclear bomb")
end

-- Lock, freeze, summon and fury, whichever are not cooling down.
function arsenal.skills()
    -- Nothing is summoned into the ice.
    for _, skill in ipairs { "skill_summon", "skill_lock", "skill_freeze", "skill_fury" } do tap_if_clear(skill) end
    if within(1, function() return Game.play.isSkillFury end) then note "fury" end
end

function arsenal.start_auto_fire()
    tap_if_clear "skill_auto"
    tap "btnStart"
    wait_until(function() return Game.play.isSkillAuto end)
    note "auto-fire"
end

function arsenal.stop_auto_fire()
    if not Game.play.isSkillAuto then return end
    tap_if_clear "skill_auto"
    tap "btnStop"
    wait_until(function() return not Game.play.isSkillAuto end)
end

-- The turn'th laser or nuclear bomb, aimed somewhere at the sea.
function arsenal.aimed(turn)
    local number = (turn - 1) % #AIMED + 1
    arsenal.clear()
    -- Another weapon may be holding the cannon.
    if not pcall(tap, "btnWeapons") or not pcall(tap, "rack/" .. AIMED[number]) then return end
    if number <= 4 then
        if not within(3, function() return find("laser_" .. 5105 + number) end) then return end
        sleep(0.6)
        drag(0, 0, math.random(-350, 350), math.random(-60, 150), 0.4)
    elseif within(3, function() return find "GameEffect_Nbomb_1" end) then
        tap(math.random(-300, 300), math.random(-100, 150))
    end
    -- It lets the cannon go once it has spent itself.
    within(20, function() return not find "GameEffect_Laser_3" and not find "GameEffect_Nbomb_1" end)
end

-- Brings the turn'th carrier and shoots it until its weapon is won, unless another seat wins it first. The weapon then
-- runs during the play that follows; the drill is aimed at once.
function arsenal.fish_weapon(turn)
    local carrier = CARRIERS[(turn - 1) % #CARRIERS + 1]
    local world = BattleWorld.current
    local id = standin.spawn("special_" .. carrier.kind)
    if not within(30, function() return world:GetFishResID(id) ~= 0 and math.abs(world:GetFishPosUI(id).x) < 300 end) then
        return
    end
    standin.catches "always"
    for _ = 1, 30 do
        if find(carrier.effect) or world:GetFishResID(id) == 0 then break end
        local at = world:GetFishPosUI(id)
        hold(math.max(-400, math.min(400, at.x)), math.max(-130, math.min(150, at.y)), 0.3)
    end
    if carrier.kind == 1401 and within(15, function() return find "cannon_drill" end) then drag(0, 0, 250, 60, 0.4) end
end

-- Prints how often each weapon was used; when `all` is set, fails unless every one was.
function arsenal.report(all)
    local names = { "lock", "freeze", "summon", "fury", "auto-fire", "laser", "nuclear bomb", "super nuclear bomb" }
    for _, carrier in ipairs(CARRIERS) do table.insert(names, carrier.name) end
    for _, name in ipairs(names) do
        print("used", name, arsenal.used[name] or 0)
        assert(not all or arsenal.used[name], "the " .. name .. " was never used")
    end
end

return arsenal
