-- The board game in a room whose lottery it is: offered at the sitting, opened from the battle's button, left for the
-- table by a task's way there; catches fill the bar and drop dice that fly to the button and reach the wallet.
local sitting = require "lib.sitting"
local hud = require "lib.hud"
local DICE = 3564
local wallet = HandlerPlayerProperty.inst

standin.set { weapon = 2127, items = { [DICE] = 2 } }
standin.robots(0)
standin.catches("always")
standin.schedule("waves")
login()
enter_room(28002)
wait("monopoly_start", 20)
sleep(0.6)
shot "offer"
assert(select(2, hud.place "monopoly_start/mask") == "Popup", "the offer's shade lies under the battle's shows")
tap "monopoly_start/btnEnter"
wait("monopoly/monoRoot", 20)
assert(not Me.isShowMonopolyPanel, "the offer did not keep the player's answer")
sleep(1)
shot "board_in_battle"

-- A catching task's way there is the table itself.
tap "btnGetDice"
wait "monopoly_get_dice"
sleep(0.5)
tap "monopoly_get_dice/btnGo"
wait_gone "monopoly"
wait "monopoly_dock"
shot "dock"

local drops = sitting.count("evt_monopoly_info", function(args) return args[1].fishId > 0 end)
local dice = standin.item(DICE)
wait_until(function()
    sitting.hunt(1)
    return drops.times > 0
end, 90)
sleep(0.8)
shot "drop"
sleep(0.7)
shot "drop_flying"
assert(standin.item(DICE) > dice, "a drop that the server did not give")
wait_until(function() return wallet:GetItemCount(DICE) == standin.item(DICE) end, 40)
sitting.settle()
