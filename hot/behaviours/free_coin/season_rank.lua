-- The season's ranking: the server's rows, best first, and the player's own place.
local Rank = require("frame.behaviour"):Extend()

local resultOf = require("behaviours.activity.prizes").ResultOf

function Rank:Awake()
    self.list = self.object:FindDeep("ranks/viewport/content")
    self:ListenMessage("machine_storm_get_season_card_rank_list", self.OnRanking)
    NetSender.SendWarcraftRankList()
end

function Rank:OnRanking(message)
    local ranking = resultOf(message)
    local rows = ranking.list or {}
    self.list:DestroyChildren()
    for i, entry in ipairs(rows) do
        local row = World.Clone(self:Find("row"), self.list)
        row.name, row.active = "rank" .. i, true
        row:Find("place"):GetComponent("Text").text = tostring(entry.rank)
        row:Find("who"):GetComponent("Text").text = entry.name
        row:Find("points"):GetComponent("Text").text = Utils.FormatNumber(entry.score)
    end
    self:Find("empty").active = #rows == 0
    local mine = ranking.mine or {}
    local place = (mine.rank or 0) > 0 and tostring(mine.rank) or Config.Str("string_season_rank_none")
    self:Find("mine/text", "Text").text =
        Config.StrFormat("string_season_rank_mine", place, Utils.FormatNumber(mine.score or 0))
end

return Rank
