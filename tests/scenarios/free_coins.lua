-- The free coins from the activity centre: the timed coins, then the dice and the roulette once their pips are full,
-- each played out to the server's result and paid with the wallet ending as the server has it.
local activity = require "lib.activity"
local store = require "lib.store"

standin.set { vip = 2, notes = { freeCoin = { dice = 5, roulette = 4, catches = 0, coinsAt = 0, seasonDay = "" } } }
login()
activity.open "free_coin_main"
wait "free_coin_main/money/btnGo"
sleep(0.6)
shot "page"

-- The timed coins, and their countdown after.
local gold = standin.gold()
tap "free_coin_main/money/btnGo"
store.collect()
assert(standin.gold() == gold + 5000, standin.gold() - gold)
wait "free_coin_main/money/counter"
sleep(1.2)
assert(text "free_coin_main/money/counter/time":match "^00 : 29 : 5%d$", text "free_coin_main/money/counter/time")
store.settle()

-- The dice: the die rolls onto the face that the server threw.
gold = standin.gold()
tap "free_coin_main/dice/btnGo"
wait("dice/anchor/stage", 5)
sleep(1)
shot "dice_rolling"
assert(find("dice/anchor/bottom").localScale.x == 0, "the sum waits for the die to land")
sleep(1.5)
shot "dice"
local face = ActivityFreeCoin.factor
local die = find "dice/anchor/stage/drop/die"
assert(FreeCoinGames.FaceUpAt(die.localEuler) == face, ("the die shows %d, the server threw %d"):format(
    FreeCoinGames.FaceUpAt(die.localEuler), face))
assert(standin.gold() == gold + 2000 * face + 1000, standin.gold() - gold)
tap "dice/anchor/bottom/btnGet"
store.collect()
wait_gone "dice/anchor"
store.settle()
assert(find "free_coin_main/dice/counter" and not find "free_coin_main/dice/counter/pips/lit0", "the pips start again")

-- The roulette: started by hand, it stops with the server's multiple under the pointer.
gold = standin.gold()
tap "free_coin_main/roulette/btnGo"
wait("roulette/anchor/wheel/btnStart", 5)
sleep(1)
shot "roulette"
tap "roulette/anchor/wheel/btnStart"
sleep(4)
shot "spinning"
wait("roulette/anchor/bottom/btnGet", 15)
sleep(1)
shot "stopped"
local multiple = ActivityFreeCoin.factor
local angle = find("roulette/anchor/wheel/turntable").localAngle
local segment = math.floor(angle / 22.5 + 0.5) % 16
assert(text("roulette/anchor/wheel/turntable/seg" .. segment .. "/value") == "×" .. multiple,
    ("the pointer shows %s, the server drew ×%d"):format(text("roulette/anchor/wheel/turntable/seg" .. segment .. "/value"), multiple))
assert(standin.gold() == gold + 1000 * multiple + 1000, standin.gold() - gold)
local window = find("roulette/anchor").parent:GetComponent "FreeCoinRouletteSetData"
tap "roulette/anchor/bottom/btnGet"
window:GetReward()  -- as the timer would, a moment later
store.collect()
wait_gone "roulette/anchor"
assert(not find "reward", "one collect, one popup")
store.settle()

-- A claim before the pips are full is refused with the hint to go fishing first, and pays nothing.
gold = standin.gold()
NetSender.FreeCoinGet(2)
wait "message_box/btnOk"
assert(text "message_box/tips":find("捕一会儿鱼", 1, true), text "message_box/tips")
sleep(0.5)
shot "play_first"
tap "message_box/btnCancel"
wait_gone "message_box"
assert(standin.gold() == gold)
store.settle()
