-- Who did what damage to the world boss. A kill pays by rank, and closing the window claims the own prize.
local WorldResult = require("frame.behaviour"):Extend()

local PRIZE_SLOTS = 3
local OWN_COLOR = Color(1, 0.88, 0.3, 1)

local function setText(parent, path, text)
    parent:Find(path):GetComponent("Text").text = text
end

local function showPrizes(row, prizes)
    row:Find("prizes").active = prizes ~= nil
    for slot = 1, prizes and PRIZE_SLOTS or 0 do
        local cell = row:Find("prizes/prize" .. slot)
        cell:GetComponent("Image").sprite = "icon/" .. prizes["reward_icon_" .. slot]
        setText(cell, "count", Utils.FormatNumberReward(prizes["reward_number_" .. slot]))
    end
end

function WorldResult:Show(wasKilled, rankInfo, ownDamage)
    self:Find("outcome", "Text").text = wasKilled and Config.StrFormat("string_monster_killed", rankInfo.catchUserName)
        or Config.Str("string_monster_escaped")
    self:Find("mine", "Text").text = Config.StrFormat("string_monster_mine", Utils.FormatNumber(ownDamage))

    for rank, fighter in ipairs(rankInfo.rankList) do
        local row = World.Clone(self:Find("sample"), self:Find("ranks/viewport/content"))
        row.name, row.active = "rank" .. rank, true
        setText(row, "rank", tostring(rank))
        setText(row, "name", fighter.userName)
        setText(row, "damage", Config.StrFormat("string_monster_damage", Utils.FormatNumber(fighter.damage)))
        local prizes = wasKilled and Config.GetBigMonsterReward(rank) or nil
        showPrizes(row, prizes)
        if fighter.userId == Me.userId then
            row:Find("name"):GetComponent("Text").color = OWN_COLOR
            self.hasPrize = prizes ~= nil
        end
    end
    if self.hasPrize then self:Find("btnOk/Text", "Text").text = Config.Str("string_monster_claim") end
end

-- The server pays a prize that is not claimed when the seat is left.
function WorldResult:OnDestroy()
    if self.hasPrize and Game.playing then NetSender.RequestMonsterReward("rank") end
end

return WorldResult
