-- The world boss's rules, the days it comes and its prizes by rank; it leads to the day's rounds and, from the lobby, to
-- the first room that the boss visits. The prizes are the dearest room's until the server tells what they come to
-- where the player sits.
local WorldInfo = require("frame.behaviour"):Extend()

local resultOf = require("behaviours.activity.prizes").ResultOf

local FIRST_VISITED_ROOM = 28002
local PRIZE_SLOTS = 3

-- The table's prizes: by rank, a list of { icon, count }.
local function fromTable()
    local ranks, rank = {}, 1
    local row = Config.GetBigMonsterReward(rank)
    while row do
        local prizes = {}
        for slot = 1, PRIZE_SLOTS do
            local icon = row["reward_icon_" .. slot]
            if icon ~= nil and icon ~= "" then
                prizes[#prizes + 1] = { sprite = "icon/" .. icon, count = row["reward_number_" .. slot] }
            end
        end
        ranks[rank], rank = prizes, rank + 1
        row = Config.GetBigMonsterReward(rank)
    end
    return ranks
end

local function fromServer(rankRewards)
    local ranks = {}
    for rank, goods in ipairs(rankRewards) do
        local prizes = {}
        for _, item in ipairs(goods) do
            prizes[#prizes + 1] = { sprite = Asset.LoadSprite("atlas_icon", Config.GetItemIcon(item.itemId)), count = item.count }
        end
        ranks[rank] = prizes
    end
    return ranks
end

function WorldInfo:Awake()
    self:ShowPrizes(fromTable())
    self:Listen("big_monster_intro", self.ShowDays)
    self:ListenMessage("game_get_bigNianInfo", function(_, message)
        local info = resultOf(message)
        if info.code ~= 0 or not info.rankRewards then return end
        self:ShowPrizes(fromServer(info.rankRewards))
        if Game.playing then self:Find("rules", "Text").text = Config.Str("string_monster_rules_here") end
    end)
    NetSender.RequestMonsterIntro()

    local go = self:Find("btnGo")
    go.active = not Game.playing
    if not go.active then self:Find("btnHistory").localPosition = Vec3(0, go.localPosition.y, 0) end
    self:OnClick("btnHistory", function() UIPopup.Load("ui_monster", "monster_history", true) end)
    self:OnClick("btnGo", function()
        World.Destroy(self.object)
        Logic.EnterRoom(FIRST_VISITED_ROOM)
    end)
end

function WorldInfo:ShowPrizes(ranks)
    local content = self:Find("ranks/viewport/content")
    content:DestroyChildren()
    for rank, prizes in ipairs(ranks) do
        local row = World.Clone(self:Find("sample"), content)
        row.name, row.active = "rank" .. rank, true
        row:Find("rank"):GetComponent("Text").text = Config.StrFormat("string_monster_rank", rank)
        for slot = 1, PRIZE_SLOTS do
            local cell, prize = row:Find("prizes/prize" .. slot), prizes[slot]
            cell.active = prize ~= nil
            if prize then
                cell:GetComponent("Image").sprite = prize.sprite
                cell:Find("count"):GetComponent("Text").text = Utils.FormatNumberReward(prize.count)
            end
        end
    end
end

function WorldInfo:ShowDays(args)
    local startDate, endDate = table.unpack(args)
    self:Find("days", "Text").text = #NianMonster.openDateList == 0 and Config.Str("string_monster_days_none")
        or Config.StrFormat("string_monster_days", Handler.GetTime(startDate), Handler.GetTime(endDate))
end

return WorldInfo
