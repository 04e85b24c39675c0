-- The own union: its banner, its members with the online ones first, its chat with today's lines left, and the ways
-- to its bank, its rooms and out of it. The chairman also writes the declaration, hands the chair to a member or dismisses it.
local Home = require("frame.behaviour"):Extend()

local Union = require "services.union"

local REFRESH_SECONDS = 5

function Home:Awake()
    self.people = self.object:FindDeep("people/viewport/content")
    self.person = self:Find("person")
    self.chat = self.object:FindDeep("chat/viewport/content")
    self.line = self:Find("line")
    self.say = self:Find("say", "InputField")
    self:OnClick("btnSend", function()
        Audio.PlayEffect("common_click")
        if self.say.text == "" then return end
        Union.Chat(self.say.text)
        self.say.text = ""
    end)
    self:OnClick("btnBank", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "union_bank", true)
    end)
    self:OnClick("btnRooms", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_lobby", "union_rooms", true)
    end)
    self:OnClick("btnQuit", function()
        Audio.PlayEffect("common_click")
        MessageBox.Inst:Show(Union.Quit, nil, Config.Str "string_union_quit_ask")
    end)
    self.sigEdit = self:Find("head/sigEdit", "InputField")
    self:OnClick("head/btnSig", function()
        Audio.PlayEffect("common_click")
        Union.SetSignature(self.sigEdit.text)
    end)
    self:OnClick("btnDismiss", function()
        Audio.PlayEffect("common_click")
        MessageBox.Inst:Show(Union.Dismiss, nil, Config.Str "string_union_dismiss_ask")
    end)
    self:Listen("union_refresh", self.Show)
    self:Show()
    Union.AskInfo()
    -- Others join, leave and talk meanwhile: the window asks again while it is open.
    self:Run(function()
        while true do
            self:Wait(REFRESH_SECONDS)
            Union.AskInfo()
        end
    end)
end

function Home:Show()
    local info = Union.info
    if not info then
        -- Out of the union: back to the list.
        UIPopup.Load("ui_lobby", "union_list", true)
        return World.Destroy(self.object)
    end
    self:Find("head/name", "Text").text = info.unionName
    self:Find("head/chairman", "Text").text = Config.StrFormat("string_union_chairman", info.chairManName)
    self:Find("head/id", "Text").text = Config.StrFormat("string_union_id", info.unionId)
    self:Find("head/members", "Text").text =
        Config.StrFormat("string_union_members", ("%d/%d"):format(info.memNum, Union.MOST_MEMBERS))
    local chairman = Union.IsChairman()
    self:Find("head/sig", "Text").text = info.unionSig ~= "" and info.unionSig or Config.Str "string_union_sig_none"
    self:Find("head/sig"):SetActive(not chairman)
    self:Find("head/sigEdit"):SetActive(chairman)
    self:Find("head/btnSig"):SetActive(chairman)
    if chairman and self.shownSig ~= info.unionSig then self.sigEdit.text = info.unionSig end
    self.shownSig = info.unionSig
    self:Find("btnDismiss"):SetActive(chairman)
    self:Find("left", "Text").text = Config.StrFormat("string_union_chats_left", Union.chatsLeft)
    self:ShowPeople(info.membersInfo)
    self:ShowChat()
end

function Home:ShowPeople(members)
    local sorted = {}
    for _, member in ipairs(members) do table.insert(sorted, member) end
    table.sort(sorted, function(a, b)
        if a.isOnline ~= b.isOnline then return a.isOnline > b.isOnline end
        return a.level > b.level
    end)
    self.people:DestroyChildren()
    for i, member in ipairs(sorted) do
        local row = World.Clone(self.person, self.people)
        row.name, row.active = "member" .. i, true
        Utils.ShowPicture(row:FindDeep("head"):GetComponent("Image"), member.icon, "atlas_head", "fish_head_bottle")
        row:Find("who"):GetComponent("Text").text = member.name
        row:Find("levels"):GetComponent("Text").text =
            Config.StrFormat("string_union_member_row", member.level, member.vipLevel)
        local state = member.isOnline == 0 and "string_union_offline"
            or member.unionRoomId ~= 0 and "string_union_in_room" or "string_union_online"
        row:Find("state"):GetComponent("Text").text = Config.Str(state)
        local chair = row:Find("btnChair")
        chair:SetActive(Union.IsChairman() and member.id ~= Me.userId)
        chair:GetComponent("Button").onClick = self:Bind(function()
            Audio.PlayEffect("common_click")
            MessageBox.Inst:Show(function() Union.Transfer(member.id) end, nil,
                Config.StrFormat("string_union_transfer_ask", member.name))
        end)
    end
end

function Home:ShowChat()
    self.chat:DestroyChildren()
    for i, msg in ipairs(Union.msgs) do
        local line = World.Clone(self.line, self.chat)
        line.name, line.active = "line" .. i, true
        line:GetComponent("Text").text = ("%s：%s"):format(msg.speakerName, msg.content)
    end
end

return Home
