-- A boss drops a card, which flies to the dock; pressing it opens the mermaid's coins, which are picked until the
-- server ends the game, and the big win pays what the stand-in paid.
local aimed = require "lib.aimed"
local sitting = require "lib.sitting"
set("standin.mini_games", "1")

aimed.sit { seat = 4, schedule = "none", weapon = 2114 }
aimed.catch_boss "boss_1542"
standin.catches "never"
wait("minigame_card", 40)
sleep(1)
shot "card_dropped"
wait("mini_game_card", 40)
assert(MiniGame.cardNum == 1, "the card is counted once it has flown to the dock")
sitting.settle()
local before = standin.gold()
sleep(1)
shot "dock"

tap "mini_game_card"
wait("mermaid", 10)
sleep(1)
shot "mermaid"
assert(MiniGame.cardId == 8101 and MiniGame.cardNum == 0)
sleep(6.5)
assert(not find "mermaid/guide", "the hand comes back only after a pick")

local ended = aimed.watch "mini_game_end"
local picks = 0
for i = 0, 11 do
    if ended.times > 0 then break end
    tap("board/coin" .. i)
    picks = picks + 1
    sleep(1.6)
    if picks == 3 then shot "picked" end
end
assert(ended.times == 1 and picks >= 2, "the second witch, or the last coin, ends the game")
wait("gold_bigwin", 20)
sleep(1.5)
shot "big_win"
-- The win reaches the shown gold by its own credit while the player fires on, before any resync.
sitting.fire_until_shown(50)
wait_gone("mermaid", 20)
-- Hidden under the big win, it stays a window until the win is over; then it is gone for good.
wait_until(function()
    for _, window in ipairs(windows()) do
        if window == "ui_mini_game_mermaid" then return false end
    end
    return true
end, 6)
sitting.settle()
assert(standin.gold() > before, "the game paid")
assert(HandlerPlayerProperty.inst.gold == standin.gold())
