-- A room card's table tournament in the lobby: the hours of the room's next or running tournament, shown only for a room
-- that the schedule names. The first card asks for the schedule.
local RoomMatch = require("frame.behaviour"):Extend()

local Tournament = require "services.tournament"

local FIRST_CARD = "room_28002"

local function clock(stamp)
    local at = Utils.Timestamp2Date(stamp)
    return ("%02d:%02d"):format(at.hour, at.minute)
end

function RoomMatch:Awake()
    self.room = tonumber(self.object.parent.name:match("%d+"))
    self.hours = self:Find("hours", "Text")
    self.object:Find("plate").active = false
    self:Listen("tournament_schedule", self.Refresh)
    if self.object.parent.name == FIRST_CARD then Tournament.Ask() end
    self:Refresh()
end

function RoomMatch:Refresh()
    local hours = Tournament.open and self.room and Tournament.schedule[self.room]
    self.object:Find("plate").active = hours ~= nil
    if not hours then return end
    local now = Utils.GetServerNowTime() / 1000
    local running = now >= hours.start and now < hours.finish
    self.hours.text = Config.StrFormat(running and "string_tournament_room_now" or "string_tournament_room_hours",
        clock(hours.start), clock(hours.finish))
end

return RoomMatch
