-- The season's page: its roulette, unlocked by the day's catches, spins in the season's own window, which pays it once
-- and tells nobody of the click; then the daily free draw, which the server throws on the die or spins on the roulette,
-- and which is gone until the next day.
local activity = require "lib.activity"
local aimed = require "lib.aimed"
local store = require "lib.store"

local wallet = HandlerPlayerProperty.inst

standin.set { notes = { freeCoin = { dice = 0, roulette = 4, catches = 0, coinsAt = 0, seasonDay = "" } } }
login()
activity.open "season"
wait "season/btnDraw"
wait "season/wheel/btnGo"
sleep(0.5)
shot "page"

-- The roulette's claim, which locks the draw for a second.
local told = aimed.watch "EVT_CLICK_FREECOINROULETTE_GET"
local gold = standin.gold()
tap "season/wheel/btnGo"
local draw = find("season/btnDraw"):GetComponent("Button")
assert(not draw.interactable, "the other claim waits")
wait("roulette_season/anchor/wheel/btnStart", 5)
local won = standin.gold() - gold
sleep(1)
assert(draw.interactable, "for a second only")
tap "roulette_season/anchor/wheel/btnStart"
wait("roulette_season/anchor/bottom/btnGet", 15)
sleep(1)
shot "wheel_claimed"
local function pointed()
    local angle = find("roulette_season/anchor/wheel/turntable").localAngle
    local segment = math.floor(angle / 22.5 + 0.5) % 16
    return text("roulette_season/anchor/wheel/turntable/seg" .. segment .. "/value")
end
assert(pointed() == "×" .. won // 1000, ("the pointer shows %s, the server paid %d"):format(pointed(), won))
assert(text "roulette_season/anchor/bottom/gain" == Utils.FormatNumber(won))
assert(not find "roulette_season/anchor/bottom/extra", "nothing was paid beyond the multiple")
tap "roulette_season/anchor/bottom/btnGet"
store.collect()
wait_gone("roulette_season/anchor", 25)
assert(told.times == 0, "the season's roulette tells nobody of its click")
assert(not find "season/wheel/btnGo" and find "season/wheel/counter", "its pips start again")
shot "pips"
store.settle()

-- A VIP's spin pays the VIP's extra as well: the window's sum and its reward say all that was paid, and the shown
-- gold follows at once.
standin.set { vip = 3, notes = { freeCoin = { dice = 0, roulette = 4, catches = 0, coinsAt = 0, seasonDay = "" } } }
NetSender.FreeCoinInfo()
wait "season/wheel/btnGo"
gold = standin.gold()
local shown = wallet.gold
tap "season/wheel/btnGo"
wait("roulette_season/anchor/wheel/btnStart", 5)
won = standin.gold() - gold
tap "roulette_season/anchor/wheel/btnStart"
wait("roulette_season/anchor/bottom/btnGet", 15)
sleep(1)
shot "vip_wheel_claimed"
assert(text "roulette_season/anchor/bottom/gain" == Utils.MoneyFormat(won, 9),
    ("the window says %s, the server paid %d"):format(text "roulette_season/anchor/bottom/gain", won))
local extra = won - tonumber(pointed():sub(#"×" + 1)) * 1000
assert(text "roulette_season/anchor/bottom/extra" == "含额外加成 +" .. Utils.FormatNumber(extra))
tap "roulette_season/anchor/bottom/btnGet"
wait "reward_5/bg/1/body/num"
assert(text "reward_5/bg/1/body/num" == Utils.FormatNumber(won),
    ("the reward shows %s, the server paid %d"):format(text "reward_5/bg/1/body/num", won))
store.collect()
wait_until(function() return wallet.gold == shown + won end, 5)

-- The daily free draw.
gold = standin.gold()
tap "season/btnDraw"
wait_until(function() return (find "dice_season/anchor" or find "roulette_season/anchor") ~= nil end, 5)
won = standin.gold() - gold
if find "dice_season/anchor" then
    sleep(2.5)
    shot "dice"
    local face = FreeCoinGames.FaceUpAt(find("dice_season/anchor/stage/drop/die").localEuler)
    assert(won == 1500 * face, ("the die shows %d, the server paid %d"):format(face, won))
    assert(text "dice_season/anchor/bottom/gain" == Utils.FormatNumber(won))
    tap "dice_season/anchor/bottom/btnGet"
else
    sleep(1)
    tap "roulette_season/anchor/wheel/btnStart"
    wait("roulette_season/anchor/bottom/btnGet", 15)
    sleep(1)
    shot "roulette"
    assert(pointed() == "×" .. won // 1500, ("the pointer shows %s, the server paid %d"):format(pointed(), won))
    tap "roulette_season/anchor/bottom/btnGet"
end
store.collect()
wait_gone("dice_season/anchor", 25)
wait_gone("roulette_season/anchor", 25)
wait "season/state"
assert(not find "season/btnDraw", "one draw a day")
store.settle()
