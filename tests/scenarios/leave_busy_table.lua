-- Leaving a busy table of room 28005 by the menu: shots and their coins in flight, a reward on the screen, and the
-- auto-lock wing choosing a fish in the very frames in which the leave is heard. Nothing at the table goes on using
-- what the leave destroys, and the wallet ends as the server has it.
local hud = require "lib.hud"
local sitting = require "lib.sitting"
local kDestroyed = "use of a missing or destroyed object"
local kAutoLockWing = 3903

logged(kDestroyed)
standin.set { gold = 300000000, level = 60, weapon = 2136, items = { [kAutoLockWing] = 1 } }
login()

-- The lobby's tips, on the way back from the deepest room.
local function clear_the_lobby()
    for _ = 1, 4 do
        sleep(0.5)
        if find "mode_tips/btnTipOk" then
            tap "mode_tips/btnTipOk"
            wait_gone "mode_tips"
        end
    end
end

-- The wing chooses a tenth of a second after it is asked; the leave is sent so that its answer comes a frame or a few
-- before, at, or after that choice.
for trip, early in ipairs { 0, 0.025, 0.05, 0.075, 0.1 } do
    clear_the_lobby()
    enter_room(28005)
    wait "skill_lock"
    wait_gone "loading"
    sitting.hunt(2)
    hold(0, 60, 0.4)
    GameReward.ShowReward({ MsgGiftItem.New(101, 5000), MsgGiftItem.New(3101, 2) })
    hud.menu "btnLeave"
    wait "message_box/btnOk"
    find("autoLock"):GetComponent("PlayerWingAutoLock"):OnEventAutoLock({ 0 })
    sleep(early)
    NetSender.LeaveGame()
    wait_scene "lobby"
    assert(logged(kDestroyed) == 0, ("leave %d used what it destroyed"):format(trip))
end

clear_the_lobby()
wait_until(function() return HandlerPlayerProperty.inst.gold == standin.gold() end, 20)
