-- The world boss's rules, the days it comes and its prizes by rank; it leads to the day's rounds and, from the lobby, to
-- the first room that the boss visits.
local WorldInfo = require("frame.behaviour"):Extend()

local FIRST_VISITED_ROOM = 28002
local PRIZE_SLOTS = 3

function WorldInfo:Awake()
    local rank = 1
    local prizes = Config.GetBigMonsterReward(rank)
    while prizes do
        local row = World.Clone(self:Find("sample"), self:Find("ranks/viewport/content"))
        row.name, row.active = "rank" .. rank, true
        row:Find("rank"):GetComponent("Text").text = Config.StrFormat("string_monster_rank", rank)
        for slot = 1, PRIZE_SLOTS do
            local cell = row:Find("prizes/prize" .. slot)
            local icon = prizes["reward_icon_" .. slot]
            cell.active = icon ~= nil and icon ~= ""
            if cell.active then
                cell:GetComponent("Image").sprite = "icon/" .. icon
                cell:Find("count"):GetComponent("Text").text = Utils.FormatNumberReward(prizes["reward_number_" .. slot])
            end
        end
        rank = rank + 1
        prizes = Config.GetBigMonsterReward(rank)
    end

    self:Listen("big_monster_intro", self.ShowDays)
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

function WorldInfo:ShowDays(args)
    local startDate, endDate = table.unpack(args)
    self:Find("days", "Text").text = #NianMonster.openDateList == 0 and Config.Str("string_monster_days_none")
        or Config.StrFormat("string_monster_days", Handler.GetTime(startDate), Handler.GetTime(endDate))
end

return WorldInfo
