-- The table tournament: the schedule that the lobby's room cards show, and at a table the match's state, the seats'
-- scores and the own place, its count-downs, its end and its prize. Every change raises "tournament_refresh".
local Behaviour = require "frame.behaviour"

local service = require("frame.scope"):New()

local Tournament = {
    COUNT_DOWN = 0, RUNNING = 1, BETWEEN = 2,
    schedule = {},   -- by room id: { start, finish } in Unix seconds
    state = -2,      -- as the table's "cmtbMatch_info" says; -2 outside a tournament room
    deadline = 0,    -- Time.unscaledNow when the state's time runs out
    scores = {},     -- by seat
    ranks = {},      -- by seat, from 1
    rank = 0,        -- the own place at the table, 0 without a score
}

local function refresh() EventCenter.Trigger("tournament_refresh", {}) end

function Tournament.SecondsLeft() return math.max(0, math.ceil(Tournament.deadline - Time.unscaledNow)) end

local function setTime(seconds) Tournament.deadline = Time.unscaledNow + seconds end

local function seatOf(userId)
    local player = Game.players and Game.players:Get(userId)
    return player and player.seatId or nil
end

local function resetScores()
    Tournament.scores, Tournament.ranks, Tournament.rank = {}, {}, 0
end

local board, warning, result, prize

local function showBoard()
    if not IsAlive(board) and Game.playing then board = Asset.LoadPrefab(UI.view, "ui_tournament", "tournament_board") end
end

-- The big count-down over the sea, for the start and for the last seconds of a match.
local function showCountDown(caption, seconds)
    if IsAlive(warning) then World.Destroy(warning) end
    warning = Asset.LoadPrefab(UI.view, "ui_tournament", "tournament_count_down")
    Behaviour.Of(warning:GetComponent("QhxBehaviour")):Show(caption, seconds)
end

-- The prize comes in the reward popup once the end's window is closed, and at once when none is open.
local function showPrize()
    if not prize or IsAlive(result) then return end
    local gifts = prize
    prize = nil
    if #gifts > 0 and UIPopup.IsReady() then GameReward.ShowReward(gifts) end
end

service:Listen("table_info", function()
    Tournament.state, prize = -2, nil
    resetScores()
    refresh()
end)

service:ListenReply("cmtb_match_info", function(_, record)
    Tournament.open, Tournament.schedule = record.isRtMatchOpen, {}
    for rid, room in pairs(record.info) do Tournament.schedule[rid] = { start = room.start, finish = room["end"] } end
    EventCenter.Trigger("tournament_schedule", {})
end)

-- The table's records mean nothing once the player has left it.
service:ListenReply("cmtbMatch_info", function(_, record)
    if not Game.playing then return end
    Tournament.state, Tournament.matchId = record.state, record.matchId
    setTime(record.timerLeft)
    resetScores()
    -- Places by score until the table's next places come; a tie there may go the other way.
    local scored = {}
    for _, seat in ipairs(record.tableRkList) do
        Tournament.scores[seat.sid] = seat.sc
        if seat.sc > 0 then scored[#scored + 1] = seat end
    end
    table.sort(scored, function(a, b) return a.sc > b.sc end)
    for place, seat in ipairs(scored) do Tournament.ranks[seat.sid] = place end
    Tournament.rank = Tournament.ranks[Game.seatId] or 0
    showBoard()
    if record.state == Tournament.COUNT_DOWN and record.timerLeft > 0 then
        showCountDown(Config.Str("string_tournament_starting"), record.timerLeft)
    end
    refresh()
end)

service:ListenReply("cmTbMatch_countDownStart", function(_, record)
    if not Game.playing then return end
    Tournament.state = Tournament.COUNT_DOWN
    setTime(record.seconds)
    resetScores()
    showBoard()
    showCountDown(Config.Str("string_tournament_starting"), record.seconds)
    refresh()
end)

service:ListenReply("cmTbMatch_start", function(_, record)
    if not Game.playing then return end
    Tournament.state, Tournament.matchId = Tournament.RUNNING, record.matchId
    setTime(record.timeLong)
    resetScores()
    showBoard()
    showCountDown(Config.Str("string_tournament_started"), 0)
    Audio.PlayEffect("mission_start")
    refresh()
end)

service:ListenReply("cmTbMatch_score", function(_, record)
    local seat = seatOf(record.userId)
    if seat then Tournament.scores[seat] = record.score end
    if record.userId == Me.userId then Tournament.rank = record.rank end
    refresh()
end)

-- The places name every seat that has scored, so a seat left out has nothing: its last player may have gone.
service:ListenReply("cmTbMatch_rank", function(_, record)
    Tournament.ranks, Tournament.scores = {}, {}
    for _, row in ipairs(record.rankList) do
        Tournament.ranks[row.index], Tournament.scores[row.index] = row.rank, row.score
    end
    Tournament.rank = record.loc
    refresh()
end)

service:ListenReply("cmTbMatch_countDownEnd", function(_, record)
    if not Game.playing then return end
    setTime(record.seconds)
    showCountDown(Config.Str("string_tournament_ending"), record.seconds)
end)

service:ListenReply("cmTbMatch_end", function(_, record)
    if not Game.playing then return end
    Tournament.state = Tournament.BETWEEN
    Tournament.nextTime = record.nextTime
    setTime(0)
    if IsAlive(warning) then World.Destroy(warning) end
    refresh()
    result = UIPopup.Load("ui_tournament", "tournament_result", true, "QhxBehaviour")
    Behaviour.Of(result):Show(record, function()
        result = nil
        showPrize()
    end)
end)

-- Reading the record has queued the wallet's credits: the popup lets them go as it closes.
service:ListenReply("cmTbMatch_reward", function(_, record)
    if record.code ~= 0 or (record.userId ~= 0 and record.userId ~= Me.userId) then return end
    prize = record.msgGiftItems
    showPrize()
end)

-- The lobby asks as it opens; the room cards show what comes.
function Tournament.Ask() NetSender.SendCmtbMatchInfo() end

return Tournament
