-- A sitting in each room, from the near side of the table and from the far one.
local sitting = require "lib.sitting"

Me.isShowCorsirPanel = false -- the treasure map's offer after a compass drop would cover the table
login()
for index, room in ipairs { 28001, 28002, 28003, 28005 } do
    local seat = index % 2 == 1 and 1 or 3
    standin.seat(seat)
    enter_room(room)
    standin.set { level = 100 } -- so high that no level-up window covers the table
    assert(Game.BigRoomID == room and Game.seatId == seat)
    wait("sea_" .. room)
    wait_gone "loading"
    assert(#BattleWorld.current:GetFishesInScreen() > 5, "the sea is full from the start")

    local own = sitting.count("catch_success", function(args) return args[2] == seat end)
    local robots = sitting.count("fire_battery", function(args) return args[1] ~= Me.userId end)
    local before = standin.gold()
    for _ = 1, 30 do
        sitting.hunt(4)
        if own.times >= 3 and robots.times > 0 then break end
    end
    shot(tostring(room))
    assert(own.times >= 3 and robots.times > 0 and standin.gold() ~= before)
    assert(find("seat" .. seat .. "/player_battery").position.y < 0, "the own cannon is at the bottom")
    sitting.settle()
    -- A hold that met an achievement's notice opened the achievements, as it would for a player: close them.
    if find "achievement_main" then
        tap "achievement_main/btnClose"
        wait_gone "achievement_main"
    end

    -- The first room is for beginners only, and the others need a stronger cannon.
    if index == 1 then standin.set { gold = 50000000, weapon = 2136 } end
    -- A hold on a fish beside the achievement pane may have opened the achievements over the table.
    if find "achievement_main/btnClose" then
        tap "achievement_main/btnClose"
        wait_gone "achievement_main"
    end
    tap "btnShowMenu"
    tap "btnLeave"
    tap "message_box/btnOk"
    wait_scene "lobby"
    wait_gone "/Canvas/loading"
    if index == 1 then
        standin.close()
        tap "message_box/btnOk"
        wait_gone "room_28001"
        wait "mode_tips"
        -- The tip is a window over a shade, not a card lying on the room cards.
        assert(find "mode_tips/mask", "the tip has no shade")
        shot "tip"
        tap "mode_tips/btnTipOk"
    end
    sitting.settle()
end
