-- Who did what damage to the world boss. A kill pays by rank: the own prize is claimed as the window opens, and the
-- own row shows what the server says it paid. What it pays goes with the room, so no row shows a table's amount.
local WorldResult = require("frame.behaviour"):Extend()

local PRIZE_SLOTS = 3
local OWN_COLOR = Color(1, 0.88, 0.3, 1)
local LEAST_COUNT_SECONDS, MOST_COUNT_SECONDS = 0.5, 2

local function setText(parent, path, text)
    parent:Find(path):GetComponent("Text").text = text
end

local function showPrizes(row, prizes)
    row:Find("prizes").active = #prizes > 0
    for slot = 1, PRIZE_SLOTS do
        local cell, prize = row:Find("prizes/prize" .. slot), prizes[slot]
        cell.active = prize ~= nil
        if prize then
            cell:GetComponent("Image").sprite = Asset.LoadSprite("atlas_icon", Config.GetItemIcon(prize._id))
            setText(cell, "count", Utils.FormatNumberReward(prize._count))
        end
    end
end

function WorldResult:Awake()
    self:OnClick("btnHistory", function() UIPopup.Load("ui_monster", "monster_history", true) end)
end

function WorldResult:Show(wasKilled, rankInfo, ownDamage)
    self:Find("outcome", "Text").text = wasKilled and Config.StrFormat("string_monster_killed", rankInfo.catchUserName)
        or Config.Str("string_monster_escaped")
    self.ownDamage, self.bestDamage = ownDamage, ownDamage
    for _, fighter in ipairs(rankInfo.rankList) do self.bestDamage = math.max(self.bestDamage, fighter.damage) end

    for rank, fighter in ipairs(rankInfo.rankList) do
        local row = World.Clone(self:Find("sample"), self:Find("ranks/viewport/content"))
        row.name, row.active = "rank" .. rank, true
        setText(row, "rank", tostring(rank))
        setText(row, "name", fighter.userName)
        setText(row, "damage", Config.StrFormat("string_monster_damage", Utils.FormatNumber(fighter.damage)))
        showPrizes(row, {})
        if fighter.userId == Me.userId then
            row:Find("name"):GetComponent("Text").color = OWN_COLOR
            self.ownRow = wasKilled and row or nil
        end
    end
    if self.ownRow and Game.playing then
        self:ListenReply("game_server_big_nian_get_reward", self.OnPaid)
        NetSender.RequestMonsterReward("rank")
        self.claimed = true
    end
end

-- The own prize's popup comes first: the damage counts once the report is in front.
function WorldResult:Update()
    if not self.ownDamage or IsAlive(self.damage) then return end
    if self.object.siblingIndex ~= #self.object.parent.children - 1 then return end
    self.damage = Asset.LoadPrefab(self:Find("mine"), "ui_monster", "monster_damage")
    self.damage:GetComponent("GameEffectRollingNumberChangeTime"):Init(self.ownDamage, 0, self.bestDamage,
        LEAST_COUNT_SECONDS, MOST_COUNT_SECONDS, true)
end

function WorldResult:OnPaid(record)
    if record.code == 0 and record.userId == Me.userId and IsAlive(self.ownRow) then showPrizes(self.ownRow, record.rewards) end
end

return WorldResult
