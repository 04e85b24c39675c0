-- A chairman founds a union, opens its rooms and enters the first by touch: the table is the union's own, with no
-- robot at it, and the horn, asked first, is blown there. Back in the lobby a member's call asks whether to go to
-- their table, and yes takes the player there. The wallet ends as the server has it.
local dock_column = require "lib.dock_column"
local hud = require "lib.hud"
local sitting = require "lib.sitting"

local ROOMS = "union_rooms/rooms/viewport/content/"

standin.set { gold = 1000000 }
standin.robots(3)
login()
dock_column.reveal("btnUnion", "right")
tap "btnUnion"
wait "union_list/form/btnCreate"
tap "union_list/form/name"
type_text "Reef"
tap "union_list/form/btnCreate"
tap "message_box/btnOk"
wait_until(function() return (text "message_box/tips" or ""):find("创建成功", 1, true) end)
tap "message_box/btnOk"

tap "union_home/btnRooms"
wait(ROOMS .. "room1")
assert(text(ROOMS .. "room1/name") == Config.Str "string_room_28001")
assert(text(ROOMS .. "room1/who") == "还没有成员在这里")
assert(not find(ROOMS .. "room5"), "the match is no union room")
sleep(0.4)
shot "rooms"
tap(ROOMS .. "room1/btnEnter")
wait_scene("game", 15)
wait("btnUnionHorn", 15)
for seat = 1, 4 do
    local taken = standin.seated(seat)
    assert(not taken or taken.uid == Me.userId, "only the union's members sit here")
end
hud.settle()
shot "union_room"

tap "btnUnionHorn"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return (text "message_tips" or ""):find("号角已吹响，今日还可吹2次", 1, true) end)
assert(standin.requests("table_call/unionHorn") == 1)
shot "horn_blown"

hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
sleep(1)
-- A member blows the horn at the union's table: the player is asked, and goes.
local entered = standin.requests("fish/union_enterUnionRoom")
standin.push("unionHorn", { reason = 0, seatId = 2, userId = 424242, name = "Marlin", unionId = 1, roomId = 28001,
    tableId = 77 })
wait_until(function() return (text "message_box/tips" or ""):find("【Marlin】吹响了公会号角", 1, true) end)
sleep(0.6)
shot "horn_called"
tap "message_box/btnOk"
wait_scene("game", 15)
wait("btnUnionHorn", 15)
assert(standin.requests("fish/union_enterUnionRoom") == entered + 1)
sitting.settle()
