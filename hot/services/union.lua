-- Unions, which the program leaves to the module: the requests of the list, the own union, its chat, its bank and
-- its rooms, and the answers, kept here for the windows, which hear "union_refresh" whenever something changed. A
-- member at a union room's table blows the horn; the members elsewhere are asked whether to go there.
local service = require("frame.scope"):New()

local DONE = 0
service.MOST_MEMBERS = 50
service.CREATE_COST = 200000
service.GOLD, service.DIAMONDS = 101, 102

-- What a refusal says, by its code.
local REFUSALS = {
    [2] = "string_union_no_money",
    [3] = "string_union_in_one",
    [4] = "string_union_none",
    [5] = "string_union_full",
    [6] = "string_union_bad_name",
    [7] = "string_union_bad_pwd",
    [8] = "string_union_none_left",
    [9] = "string_union_not_chairman",
    [10] = "string_union_short",
    [12] = "string_union_needs_pwd",
    [13] = "string_union_no_pwd",
    [14] = "string_union_chairman_stays",
    [15] = "string_union_no_room",
    [16] = "string_union_weapon_short",
    [17] = "string_union_gold_short",
    [18] = "string_union_out_of_room",
    [19] = "string_union_there_already",
}

-- The unions of the list, the own union's record (nil outside one) and its bank's.
service.list = {}
service.info = nil
service.bank = nil
-- The chat lines, oldest first, and today's chats left.
service.msgs, service.chatsLeft = {}, 0
-- The lobby's rooms, by id ascending, each with the names of the members at its union room.
service.rooms = {}
-- The table is a union room's.
service.inUnionRoom = false

local function refresh() EventCenter.Trigger("union_refresh") end

local function refuse(code)
    MessageTip.Inst:Show(Config.Str(REFUSALS[code] or "string_union_failed"), 2)
end

local function send(action, pairs) NetSender.SendFishMsg("fish", action, pairs or {}) end

function service.AskInfo() send("union_unionInfo") end
function service.AskList() send("union_list", { "pageNum", 1 }) end
function service.AskBank() send("union_bankInfo") end
-- The name of the union being founded, for the word that it was.
local founding = ""
function service.Create(name, sig)
    founding = name
    send("union_create", { "name", name, "sig", sig })
end
function service.Join(unionId) send("union_apply", { "unionId", unionId }) end
function service.Quit() send("union_quit") end
function service.Chat(content) send("union_chat", { "content", content }) end
function service.AskRooms() send("union_listUnionRoom") end

-- The room that the member asked to go to, once let in.
local goingTo = 0
function service.EnterRoom(roomId)
    if not service.info then return refuse(4) end
    goingTo = roomId
    send("union_enterUnionRoom", { "unionId", service.info.unionId, "roomId", roomId })
end

function service.BlowHorn() NetSender.SendTableMsg("table_call", "unionHorn") end

-- Stores in the bank or takes from it; the password goes only where the bank has one.
function service.Move(store, item, count, pwd)
    local action = store and "union_bankStore" or "union_bankConsume"
    local bank = service.bank
    if bank and bank.hasBankPwd then
        send(action, { "id", item, "count", count, "pwd", pwd })
    else
        send(action .. "WithoutPwd", { "id", item, "count", count })
    end
end

function service.Search(unionId) send("union_search", { "unionId", unionId }) end
function service.SetSignature(sig) send("union_setUnionSignature", { "sig", sig }) end
function service.Transfer(userId) send("union_unionTransfer", { "desUserId", userId }) end
function service.Dismiss() send("union_dismiss") end

function service.SetPassword(pwd) send("union_setBankPwd", { "pwd", pwd }) end
function service.ResetPassword(old, pwd) send("union_reSetBankPwd", { "oldPwd", old, "pwd", pwd }) end
function service.ClosePassword(pwd) send("union_closeBankPwd", { "pwd", pwd }) end

function service.InUnion() return service.info ~= nil end

function service.IsChairman()
    return service.info ~= nil and service.info.chairManId == Me.userId
end

service:ListenReply("fish_union_unionInfo", function(_, info)
    service.info = info.unionId ~= 0 and info or nil
    if service.info then service.msgs, service.chatsLeft = info.unionMsgs, info.chatCount end
    refresh()
end)

service:ListenReply("fish_union_list", function(_, list)
    service.list = list.unionList
    refresh()
end)

-- Each answer that changes the union has it told again.
local function changing(key, done)
    service:ListenReply(key, function(_, reply)
        if reply.code ~= DONE then return refuse(reply.code) end
        if done then done(reply) end
        service.AskInfo()
    end)
end

changing("fish_union_create", function()
    MessageBox.Inst:Show(Config.StrFormat("string_union_created", founding, Utils.FormatNumber(service.CREATE_COST)))
end)
changing("fish_union_apply", function() MessageTip.Inst:Show(Config.Str "string_union_joined", 2) end)
local function gone()
    service.info, service.bank = nil, nil
    service.AskList()
end
changing("fish_union_quit", gone)
changing("fish_union_dismiss", function()
    MessageTip.Inst:Show(Config.Str "string_union_dismissed", 2)
    gone()
end)
changing("fish_union_setUnionSignature", function() MessageTip.Inst:Show(Config.Str "string_union_sig_saved", 2) end)
changing("fish_union_unionTransfer", function() MessageTip.Inst:Show(Config.Str "string_union_chair_passed", 2) end)

-- The chairman dismissed the union while the player was in it.
service:ListenReply("fish_union_unionDismissed", function()
    MessageTip.Inst:Show(Config.Str "string_union_dismissed", 2)
    gone()
    refresh()
end)

-- The union found by its id, as the list's only one.
service:ListenReply("fish_union_search", function(_, found)
    if found.info.unionId == 0 then return refuse(4) end
    service.list = { found.info }
    refresh()
end)

service:ListenReply("fish_union_chat", function(_, chat)
    if chat.code ~= DONE then return refuse(chat.code) end
    service.msgs, service.chatsLeft = chat.unionMsgs, chat.chatCountLeft
    refresh()
end)

service:ListenReply("fish_union_listUnionRoom", function(_, list)
    if list.code ~= DONE then return refuse(list.code) end
    local rooms = {}
    for id, names in pairs(list.rooms) do
        table.insert(rooms, { roomId = tonumber(id), names = names })
    end
    table.sort(rooms, function(a, b) return a.roomId < b.roomId end)
    service.rooms = rooms
    refresh()
end)

-- Let in, the member goes by the road of every room, leaving any table first; the quick start seats them there.
service:ListenReply("fish_union_enterUnionRoom", function(_, reply)
    if reply.code ~= DONE then return refuse(reply.code) end
    Logic.EnterRoom(goingTo, true)
end)

service:ListenMessage("table_info", function(_, message)
    service.inUnionRoom = message.result.isUnionRooms == true
    EventCenter.Trigger("union_room_changed")
end)

local function roomName(roomId) return Config.Str("string_room_" .. roomId) end

-- The own horn's answer, or another member's call.
service:ListenMessage("unionHorn", function(_, message)
    local horn = MsgBase.New("MsgUnionHornSummon", message)
    local result = message.result
    if result.userId == Me.userId then
        if horn.reason ~= DONE then return refuse(horn.reason) end
        return MessageTip.Inst:Show(Config.StrFormat("string_union_horn_blown", result.hornsLeft), 2)
    end
    if not service.info or result.unionId ~= service.info.unionId then return end
    MessageBox.Inst:Show(function() service.EnterRoom(result.roomId) end, nil,
        Config.StrFormat("string_union_horn_called", result.name, roomName(result.roomId)))
end)

service.RoomName = roomName

service:ListenReply("fish_union_bankInfo", function(_, bank)
    if bank.code ~= DONE then return refuse(bank.code) end
    service.bank = bank
    refresh()
end)

local function banking(key, tip)
    service:ListenReply(key, function(_, reply)
        if reply.code ~= DONE then return refuse(reply.code) end
        MessageTip.Inst:Show(Config.Str(tip), 2)
        EventCenter.Trigger("union_banked")
        service.AskBank()
    end)
end

for _, key in ipairs { "fish_union_bankStore", "fish_union_bankStoreWithoutPwd" } do banking(key, "string_union_stored") end
for _, key in ipairs { "fish_union_bankConsume", "fish_union_bankConsumeWithoutPwd" } do
    banking(key, "string_union_taken")
end
banking("fish_union_setBankPwd", "string_union_pwd_set")
banking("fish_union_reSetBankPwd", "string_union_pwd_changed")
banking("fish_union_closeBankPwd", "string_union_pwd_closed")

service:Listen("evt_get_hall_gamedata_sucess", function() service.AskInfo() end)

return service
