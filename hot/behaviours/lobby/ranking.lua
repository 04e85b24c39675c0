-- The lobby's ranking board. The server ranks; the window shows each of its tabs as it came: the ranked players in the
-- server's order, with their medal or place, head, name, levels and value, and the player's own place below them.
local Ranking = require("frame.behaviour"):Extend()

local TABS = 4
local NO_PLACE = 0

function Ranking:Awake()
    self.list = self.object:FindDeep("ranks/viewport/content")
    self.template = self:Find("row")
    self.tabs = {}
    for i = 1, TABS do
        local toggle = self:Find("tabs/tab" .. i, "Toggle")
        toggle.onValueChanged = self:Bind(function(_, on) if on then self:Show(i) end end)
        self.tabs[i] = toggle
    end
    self:ListenReply("fish_ranking", self.OnRanking)
    self:ShowNotice(Config.Str("string_ranking_asking"))
    NetSender.SendFishMsg("fish", "ranking")
end

-- Nothing to list, and why.
function Ranking:ShowNotice(text)
    self.list:DestroyChildren()
    self:Find("empty"):SetActive(text ~= nil)
    if text then self:Find("empty", "Text").text = text end
end

function Ranking:OnRanking(record)
    self.board = record.tabs
    for i, toggle in ipairs(self.tabs) do
        local tab = self.board[i]
        toggle.object:SetActive(tab ~= nil)
        if tab then toggle.object:FindDeep("Text"):GetComponent("Text").text = tab.name end
    end
    if #self.board == 0 then
        self:Find("mine"):SetActive(false)
        self:Find("issue", "Text").text = ""
        return self:ShowNotice(Config.Str("string_ranking_none"))
    end
    local chosen = self.shown and self.board[self.shown] and self.shown or 1
    self.shown = nil
    if self.tabs[chosen].isOn then return self:Show(chosen) end
    self.tabs[chosen].isOn = true
end

function Ranking:Show(index)
    local tab = self.board and self.board[index]
    if not tab or self.shown == index then return end
    self.shown = index
    local kind = tab.type.typeName
    self:Find("issue", "Text").text = tab.issueNum ~= "" and Config.StrFormat("string_ranking_issue", tab.issueNum) or ""
    self:ShowNotice(#tab.rankDatas == 0 and Config.StrFormat("string_ranking_empty", kind) or nil)
    for i, ranked in ipairs(tab.rankDatas) do self:AddRow(i, ranked, tab.type.rankValueIcon) end
    local mine = tab.myself.myself
    local place = mine.rank > NO_PLACE and tostring(mine.rank) or Config.Str("string_ranking_unranked")
    self:Find("mine"):SetActive(true)
    self:Find("mine/text", "Text").text = Config.StrFormat("string_ranking_mine", place, kind, mine.score)
end

function Ranking:AddRow(i, ranked, icon)
    local card = ranked.detail.detail
    local row = World.Clone(self.template, self.list)
    row.name, row.active = "rank" .. i, true
    local medal = row:Find("medal")
    medal:SetActive(ranked.rankPic ~= "")
    row:Find("place"):SetActive(ranked.rankPic == "")
    if ranked.rankPic ~= "" then Utils.ShowPicture(medal:GetComponent("Image"), ranked.rankPic, "atlas_common", "") end
    row:Find("place"):GetComponent("Text").text = tostring(ranked.rank)
    Utils.ShowPicture(row:FindDeep("head"):GetComponent("Image"), card.headUrl, "atlas_head", "fish_head_bottle")
    row:Find("who"):GetComponent("Text").text = card.name
    row:Find("levels"):GetComponent("Text").text = Config.StrFormat("string_ranking_levels", card.uLv, card.vipLv)
    row:Find("value"):GetComponent("Text").text = card.rankValue
    local valueIcon = row:Find("valueIcon")
    valueIcon:SetActive(icon ~= "")
    if icon ~= "" then valueIcon:GetComponent("Image").sprite = Asset.LoadSprite("atlas_icon", icon) end
end

return Ranking
