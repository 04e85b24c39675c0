-- The golden pig at the table: its banner while it swims, and the shows of its kill, which the program plays.
local service = require("frame.scope"):New()

local PIG = 1580
-- The server's "goldenPigState".
local SWIMMING, CAUGHT = 1, 2
local ARRIVING, BANNER_GONE = 1, 0

local function showTitle()
    EventCenter.Trigger("EVT_TASK_TITLE_SHOW", { "ui_golden_pig", "pig_title" })
end

-- A player who sits down while the pig swims is told of it; once it is caught, its banner stays away.
service:ListenMessage("goldenPigInfo", function(_, info)
    if info.goldenPigState == SWIMMING then
        GoldenPig.goldPigState = ARRIVING
        showTitle()
    elseif info.goldenPigState == CAUGHT then
        GoldenPig.goldPigState = BANNER_GONE
    end
end)

service:Listen("game_pig_ready", showTitle)

-- The fish is still in the sea as its catch is heard, so the turntable can start where it died.
service:Listen("catch_success", function(_, args)
    local seat, fishId, boxId = args[2], args[4], args[8]
    local world = BattleWorld.current
    if not world or world:GetFishResID(fishId) ~= PIG then return end
    if seat == Game.seatId then GoldenPig.goldPigBoxId = boxId end
    EventCenter.Trigger("game_pig_die", { fishId })
end)

-- After the program's own handler, which keeps the symbols and books the own coins.
service:ListenMessage("game_golden_pig_kill_reward", function(self, kill)
    local reply = kill.result or kill
    if reply.code ~= 0 then return end
    self:After(0, function() EventCenter.Trigger("game_pig_slot", { reply.seatId }) end)
end)
