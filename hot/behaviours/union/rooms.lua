-- The union's rooms: every room of the lobby, what it asks of a cannon and a purse, the members at its union room,
-- and the way in.
local Rooms = require("frame.behaviour"):Extend()

local Union = require "services.union"

function Rooms:Awake()
    self.list = self.object:FindDeep("rooms/viewport/content")
    self.template = self:Find("room")
    self:Listen("union_refresh", self.Show)
    self:Show()
    Union.AskRooms()
end

function Rooms:Show()
    if not Union.InUnion() then return World.Destroy(self.object) end
    self.list:DestroyChildren()
    for i, room in ipairs(Union.rooms) do
        local row = World.Clone(self.template, self.list)
        row.name, row.active = "room" .. i, true
        row:Find("name"):GetComponent("Text").text = Union.RoomName(room.roomId)
        local info = RoomList.GetRoomInfo(room.roomId)
        local weapon = info and Config.GetWeapon(info.minWeapon)
        row:Find("limit"):GetComponent("Text").text = weapon
            and Config.StrFormat("string_union_room_limit", Utils.FormatNumber(weapon.multiple)) or ""
        row:Find("who"):GetComponent("Text").text = #room.names == 0 and Config.Str "string_union_room_empty"
            or Config.StrFormat("string_union_room_who", #room.names, table.concat(room.names, "、"))
        row:Find("btnEnter"):GetComponent("Button").onClick = self:Bind(function()
            Audio.PlayEffect("common_click")
            Union.EnterRoom(room.roomId)
        end)
    end
end

return Rooms
