-- A boss's card whose start the server refuses stays on the dock; pressed again it opens the phantom chief, whose
-- chest sets the stake and whose wheel multiplies it, and the big win pays what the stand-in paid.
local aimed = require "lib.aimed"
local sitting = require "lib.sitting"
set("standin.mini_games", "2")

aimed.sit { seat = 4, schedule = "none", weapon = 2114 }
aimed.catch_boss "boss_1542"
standin.catches "never"
wait("mini_game_card", 40)
sitting.settle()
local before = standin.gold()

-- The server no longer holds the card: it refuses the start, and the card comes back.
local starts = aimed.watch "start_mini_game"
standin.set { notes = { mini_game_cards = { ["28001"] = 0 } } }
tap "mini_game_card"
wait_until(function() return standin.requests "table_call2/miniGame" >= 1 end, 5)
sleep(1)
assert(starts.times == 0 and MiniGame.cardNum == 1 and find "mini_game_card", "a refused start keeps the card")
shot "refused"

-- Another seat's card flies to that seat's cannon, and its game is marked there until it ends.
local other = Game.seatId == 4 and 3 or 4
EventCenter.Trigger("drop_mini_card", { other, Vec2(-150, 40), 0, true })
sleep(2.4)
shot "other_seat_card"
EventCenter.Trigger("start_mini_game", { other, 8101 })
wait "minigame_logo"
sleep(0.5)
shot "other_seat_playing"
EventCenter.Trigger("mini_game_end", { 1000, other })
wait_gone "minigame_logo"
assert(MiniGame.cardNum == 1, "another seat's card is not ours: " .. MiniGame.cardNum)
wait_gone "minigame_card"

standin.set { notes = { mini_game_cards = { ["28001"] = 1 } } }
tap "mini_game_card"
wait("phantom_chief", 10)
sleep(1)
shot "chests"
assert(MiniGame.cardId == 8201 and MiniGame.cardNum == 0)
assert(not find "phantom_chief/btnClose", "a game under way has no close button")
local chest = aimed.watch "mini_game_draw"
-- A chest that the server refuses may be pressed again, and from then on the window can be left.
local game = standin.player().notes.mini_game
standin.set { notes = { mini_game = false } }
tap "part1/box1"
wait "message_tips"
sleep(0.5)
shot "chest_refused"
assert(find "phantom_chief/btnClose" and chest.times == 0, "the refusal offers the way out")
standin.set { notes = { mini_game = game } }
local clicks = played "common_click"
tap "part1/box2"
assert(played "common_click" == clicks + 1, "a chest's press sounds one click")
sleep(2.5)
shot "chest_opened"
wait("part2/btnStart", 10)
sleep(1)
shot "wheel"
local stake = chest.args[4]
assert(chest.times == 1 and chest.args[1] == 1 and stake > 0, "one chest, which ends the picking")
local spin = aimed.watch "mini_spin_over"
clicks = played "common_click"
tap "part2/btnStart"
assert(played "common_click" == clicks + 1, "the start's press sounds one click")
sleep(4)
shot "spinning"
assert(not find "phantom_chief/btnClose", "an answer puts the way out away again")
-- The wheel has all but stopped when the window shows its total; the chests stay put away.
sleep(6.6)
assert(find "part2/wheel" and not find "part1/box0", "the reveal shows the wheel where it stopped")
shot "stopped"
-- The score rolls all the way up to the total under the coins before the big win takes over.
wait_until(function() return text "part2/stake/sum" == Utils.MoneyFormat(spin.args[3], 5) end, 3)
sleep(1)
assert(find "phantom_chief" and find "mermaid_gold_fly", "the coins still fall")
shot "rolled"
wait("gold_bigwin", 20)
sleep(1.5)
shot "big_win"
sitting.fire_until_shown(50)
wait_gone("phantom_chief", 5)
sitting.settle()
assert(standin.gold() > before + stake, "the wheel multiplied the stake")
