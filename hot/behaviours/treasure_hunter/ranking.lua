-- The treasure hunt's ranking: each row as the server sent it, in its order, with the place's reward; below them the
-- player's own place, or that they are not yet ranked.
local Ranking = require("frame.behaviour"):Extend()

local Hunt = require "services.treasure_hunter"
local amounts = require "frame.amounts"

function Ranking:Awake()
    self.list = self.object:FindDeep("ranks/viewport/content")
    self.template = self:Find("row")
    self:Listen("treasure_hunter_rank", self.Show)
    Hunt.AskRanking()
end

function Ranking:Show()
    local ranking = Hunt.ranking
    if not ranking then return end
    self.list:DestroyChildren()
    for i, row in ipairs(ranking.rank_info) do self:AddRow(i, row) end
    self:Find("empty"):SetActive(#ranking.rank_info == 0)
    local mine = ranking.my_rank_info
    local place = mine and mine.rank > 0 and tostring(mine.rank) or Config.Str "string_treasure_hunter_unranked"
    self:Find("mine/text", "Text").text =
        Config.StrFormat("string_treasure_hunter_rank_mine", place, mine and mine.rank_score or 0)
end

function Ranking:AddRow(i, ranked)
    local row = World.Clone(self.template, self.list)
    row.name, row.active = "rank" .. i, true
    row:Find("place"):GetComponent("Text").text = tostring(ranked.rank)
    Utils.ShowPicture(row:FindDeep("head"):GetComponent("Image"), ranked.head_url, "atlas_head", "fish_head_bottle")
    row:Find("who"):GetComponent("Text").text = ranked.user_name
    row:Find("vip"):GetComponent("Text").text = "VIP" .. ranked.vip_level
    row:Find("score"):GetComponent("Text").text = Utils.FormatNumber(ranked.rank_score)
    local cell = row:Find("reward")
    local shown = ranked.reward_name ~= "" and Hunt.Shown(ranked.reward_name, ranked.reward_count)
    cell:SetActive(shown ~= false)
    if shown then
        cell:FindDeep("icon"):GetComponent("Image").sprite = shown.sprite
        cell:FindDeep("count"):GetComponent("Text").text = amounts.Cell(ranked.reward_count)
    end
    row:Find("rewardText"):GetComponent("Text").text = ranked.reward_text_name
end

return Ranking
