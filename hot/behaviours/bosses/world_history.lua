-- The world boss's rounds of the day, newest first. Asks the server as it opens and shows what the server tells.
local WorldHistory = require("frame.behaviour"):Extend()

local FIGHTERS_SHOWN = 3
-- A card holds its heading and one line a fighter shown.
local CARD_WIDTH, HEADING_HEIGHT, LINE_HEIGHT = 580, 60, 30
local OWN_COLOR = Color(1, 0.88, 0.3, 1)

local function setText(parent, path, text)
    parent:Find(path):GetComponent("Text").text = text
end

function WorldHistory:Awake()
    self:Listen("big_monster_history", self.ShowRounds)
    NetSender.RequestHistoryRankingInfo("")
end

function WorldHistory:ShowRounds()
    local content = self:Find("rounds/viewport/content")
    content:DestroyChildren()
    local keys = NianMonster.ransKeyList
    self:Find("empty").active = #keys == 0
    for index = #keys, 1, -1 do
        local key = keys[index]
        local round = NianMonster.bigMonsterRanks[key]
        local card = World.Clone(self:Find("sample"), content)
        card.name, card.active = "round" .. (#keys - index + 1), true
        setText(card, "when", key)
        setText(card, "outcome", round.catchUserId ~= 0
            and Config.StrFormat("string_monster_history_killed", round.catchUserName)
            or Config.Str("string_monster_history_escaped"))
        card.size = Vec2(CARD_WIDTH, HEADING_HEIGHT + LINE_HEIGHT * math.min(#round.ranks, FIGHTERS_SHOWN))
        for place = 1, FIGHTERS_SHOWN do
            local row, fighter = card:Find("fighter" .. place), round.ranks[place]
            row.active = fighter ~= nil
            if fighter then
                setText(row, "rank", tostring(place))
                setText(row, "name", fighter.userName)
                setText(row, "damage", Config.StrFormat("string_monster_damage", Utils.FormatNumber(fighter.damage)))
                if fighter.userId == Me.userId then row:Find("name"):GetComponent("Text").color = OWN_COLOR end
            end
        end
    end
end

return WorldHistory
