-- Opens the panels of the world-boss event.
local Behaviour = require "frame.behaviour"

local service = require("frame.scope"):New()

local KILLED = 3
-- The result waits until the boss's last burst, or its flight, has been seen.
local KILL_SHOW_SECONDS, FLIGHT_SECONDS = 4, 1.5

local title

-- The boss's bar takes the place of the table's title panels (the red packet's, the tasks'), which come back after it.
local function showTitle()
    if NianMonster.bigNianStat > 0 and not IsAlive(title) and Game.playing then
        title = Asset.LoadPrefab(UI.view, "ui_monster", "monster_title")
        EventCenter.Trigger("EVT_TASK_TITLE_ALL_HIDE", {})
    end
end

local function removeTitle()
    if not IsAlive(title) then return end
    World.Destroy(title)
    title = nil
    EventCenter.Trigger("EVT_TASK_TITLE_ALL_RESET", {})
end

for _, event in ipairs { "big_monster_ready", "big_monster_start", "big_monster_Info_ready" } do
    service:Listen(event, showTitle)
end
service:Listen("big_monster_del_title", removeTitle)

-- The boss's entrance, over the sea, once the middle is free of the boss's warning. A skip also silences its roar.
local ENTRANCE_POLL_SECONDS = 0.2

local function enter(self, tableId)
    if not Game.playing or Game.tableId ~= tableId then return end
    if CentreStage.Busy() then
        return self:After(ENTRANCE_POLL_SECONDS, function() enter(self, tableId) end)
    end
    local scene = Asset.LoadPrefab(UI.view, "ui_monster", "monster_cut_scene")
    CentreStage.Keep(scene)
    local motion = scene:GetComponent("GameEffectMotion")
    Audio.PlayEffect("boss_1508_shout")
    self:After(motion.duringTime, function()
        if not IsAlive(motion) then return end
        EventCenter.Trigger("boss_cg_end", {})
        World.Destroy(scene)
    end)
end

service:Listen("big_monster_start", function(self) enter(self, Game.tableId) end)

-- After a lost link the event may be over; if it is not, the server tells of it again.
service:Listen("table_info", function()
    NianMonster.bigNianStat = 0
    removeTitle()
end)

local report

service:Listen("big_monster_tips", function(self, args)
    local wasKilled, tableId = args[1] == KILLED, Game.tableId
    self:After(wasKilled and KILL_SHOW_SECONDS or FLIGHT_SECONDS, function()
        if not Game.playing or Game.tableId ~= tableId then return end
        report = UIPopup.Load("ui_monster", "monster_result", false, "QhxBehaviour")
        Behaviour.Of(report):Show(wasKilled, args[2], args[3])
    end)
end)

-- The table's next great visitor comes once the report has had its time to be read. A report still open then gives
-- way to it, so that its warning and its entrance are seen; the prize was claimed as the report opened.
local function giveWay()
    if IsAlive(report) then report.object:GetComponent("WindowBase"):CloseWindow() end
    report = nil
end
service:ListenMessage("boss_warning", giveWay)
service:ListenMessage("game_gold_pig_start", giveWay)
