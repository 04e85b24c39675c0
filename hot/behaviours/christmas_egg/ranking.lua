-- The Christmas eggs' ranking: the ranked players as the server sent them, each with the head, the name, the VIP level
-- and the points of the eggs opened, and below them the player's own place.
local Ranking = require("frame.behaviour"):Extend()

local Eggs = require "services.christmas_egg"

function Ranking:Awake()
    self.list = self.object:FindDeep("ranks/viewport/content")
    self.template = self:Find("row")
    self:Listen("christmas_egg_rank", self.Show)
    Eggs.AskRank()
end

function Ranking:Show()
    local rank = Eggs.rank
    if not rank then return end
    self.list:DestroyChildren()
    for i, ranked in ipairs(rank.ranks) do
        local row = World.Clone(self.template, self.list)
        row.name, row.active = "rank" .. i, true
        row:Find("place"):GetComponent("Text").text = tostring(i)
        Utils.ShowPicture(row:FindDeep("head"):GetComponent("Image"), ranked.userIcon, "atlas_head", "fish_head_bottle")
        row:Find("who"):GetComponent("Text").text = ranked.userName
        row:Find("vip"):GetComponent("Text").text = Config.StrFormat("string_vipX", ranked.vip_level)
        row:Find("score"):GetComponent("Text").text = Utils.FormatNumber(ranked.score)
    end
    self:Find("empty"):SetActive(#rank.ranks == 0)
    local mine = rank.myRank
    local place = mine.rank > 0 and tostring(mine.rank) or Config.Str "string_christmas_egg_unranked"
    self:Find("mine/text", "Text").text = Config.StrFormat("string_christmas_egg_mine", place, mine.score)
end

return Ranking
