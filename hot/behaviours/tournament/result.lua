-- The end of a match: the own place at the table and in the room, the table's standings and when the next one starts.
-- Its close hands over to the prize.
local Result = require("frame.behaviour"):Extend()

local ROWS = 4
local OWN_COLOR = Color(1, 0.86, 0.3, 1)

local function setText(parent, path, text) parent:FindDeep(path):GetComponent("Text").text = text end

function Result:Show(record, closed)
    self.closed = closed
    setText(self.object, "summary", record.tableRank > 0
        and Config.StrFormat("string_tournament_summary", record.tableRank, Utils.FormatNumber(record.score))
        or Config.Str("string_tournament_no_place"))
    setText(self.object, "roomRank", Config.StrFormat("string_tournament_room_rank", record.rank > 0
        and Config.StrFormat("string_tournament_place", record.rank) or Config.Str("string_tournament_unranked")))
    for i = 1, ROWS do
        local row, entry = self:Find("row" .. i), record.rankList[i]
        row.active = entry ~= nil
        if entry then
            setText(row, "place", tostring(entry.rank))
            setText(row, "name", entry.id)
            setText(row, "score", Config.StrFormat("string_tournament_score", Utils.FormatNumber(entry.score)))
            if entry.myId == Me.userId then row:FindDeep("name"):GetComponent("Text").color = OWN_COLOR end
        end
    end
    self:Find("empty").active = #record.rankList == 0
    local next = record.nextTime
    setText(self.object, "next", next ~= "" and Config.StrFormat("string_tournament_next", next:sub(6, 16))
        or Config.Str("string_tournament_no_next"))
end

function Result:OnDestroy()
    if self.closed then self.closed() end
end

return Result
