-- The table tournament's board: the match's state and time left, the own place, and the seats by score with the own one
-- marked. It follows "tournament_refresh", and its clock every frame.
local Board = require("frame.behaviour"):Extend()

local Tournament = require "services.tournament"

local ROWS = 4
-- The board's height with one line of seats, and what the second adds.
local WIDTH, ONE_LINE_HEIGHT, LINE_HEIGHT = 300, 60, 22
local OWN_COLOR, OTHER_COLOR = Color(1, 0.86, 0.3, 1), Color(1, 1, 1, 1)

-- A wait longer than this names the clock time of the next start.
local LONG_WAIT_SECONDS = 600

local function clockIn(seconds)
    local at = Utils.Timestamp2Date(math.floor(Utils.GetServerNowTime() / 1000) + seconds)
    return ("%02d:%02d"):format(at.hour, at.minute)
end

local function hoursOf(text)
    -- "yyyy-MM-dd HH:mm:ss": the month, the day and the minute.
    return #text >= 16 and text:sub(6, 16) or text
end

function Board:Awake()
    self.state = self:Find("state", "Text")
    self.mine = self:Find("mine", "Text")
    self:Listen("tournament_refresh", self.Refresh)
    self:Refresh()
end

function Board:Update()
    local left = Tournament.SecondsLeft()
    if left == self.shownLeft and Tournament.state == self.shownState then return end
    self.shownLeft, self.shownState = left, Tournament.state
    local clock = Utils.FormatTime(left)
    if Tournament.state == Tournament.COUNT_DOWN then
        self.state.text = Config.StrFormat("string_tournament_counting", clock)
    elseif Tournament.state == Tournament.RUNNING then
        self.state.text = Config.StrFormat("string_tournament_running", clock)
    elseif Tournament.nextTime and Tournament.nextTime ~= "" then
        self.state.text = Config.StrFormat("string_tournament_waiting", hoursOf(Tournament.nextTime))
    elseif Tournament.state == Tournament.BETWEEN or left > 0 then
        self.state.text = Config.StrFormat("string_tournament_waiting", left > LONG_WAIT_SECONDS and clockIn(left) or clock)
    else
        self.state.text = Config.Str("string_tournament_none")
    end
end

-- The seats in the order of their places; those without a score after them, by seat.
local function standings()
    local seats = {}
    for seat = 1, ROWS do
        local player = Game.players and Game.players:Get(seat)
        if player then
            seats[#seats + 1] = { seat = seat, name = player.name, score = Tournament.scores[seat] or 0,
                place = Tournament.ranks[seat] }
        end
    end
    table.sort(seats, function(a, b)
        if (a.place ~= nil) ~= (b.place ~= nil) then return a.place ~= nil end
        if a.place and b.place then return a.place < b.place end
        if a.score ~= b.score then return a.score > b.score end
        return a.seat < b.seat
    end)
    return seats
end

function Board:Refresh()
    self.shownLeft = nil
    local seats = standings()
    self.object.size = Vec2(WIDTH, ONE_LINE_HEIGHT + (#seats > 2 and LINE_HEIGHT or 0))
    for i = 1, ROWS do
        local row, entry = self:Find("row" .. i), seats[i]
        row.active = entry ~= nil
        if entry then
            local own = entry.seat == Game.seatId
            row:Find("place"):GetComponent("Text").text = entry.place and tostring(entry.place) or "-"
            local name = row:Find("name"):GetComponent("Text")
            name.text, name.color = entry.name, own and OWN_COLOR or OTHER_COLOR
            row:Find("score"):GetComponent("Text").text = Utils.FormatNumber(entry.score)
            row:Find("mark").active = own
        end
    end
    self.mine.text = Tournament.rank > 0 and Config.StrFormat("string_tournament_place", Tournament.rank)
        or Config.Str("string_tournament_unranked")
end

return Board
