-- The lobby's ranking board from its button: the real players by gold, the player's own place among them, the heads
-- and medals, another tab by touch, and a tab that nobody has reached, which says why it is empty.
local sizes = require "lib.sizes"

standin.add_account("13900000021", "reef1234", 3)
login()
standin.set { gold = 5000000, level = 12, vip = 3 }
wait "btnRanking"
sleep(0.5)
shot "lobby"
tap "btnRanking"
wait "ranking/ranks/viewport/content/rank4"
sleep(0.8)
shot "gold"
local rows = "ranking/ranks/viewport/content/"
assert(text(rows .. "rank1/value") == "5,000,000", "the richest first, as the server formats it")
assert(text(rows .. "rank1/levels"):find("Lv.12", 1, true) and text(rows .. "rank1/levels"):find("VIP 3", 1, true))
assert(text(rows .. "rank2/value") == "200,000")
assert(find(rows .. "rank1/medal") and not find(rows .. "rank1/place"), "a medal for the first place")
assert(find(rows .. "rank4/place") and text(rows .. "rank4/place") == "4", "the number from the fourth on")
assert(text("ranking/mine/text"):find("我的排名：1", 1, true), "the player's own place")
assert(not find "ranking/empty")

tap "ranking/tabs/tab3"
wait "ranking/empty"
sleep(0.3)
shot "charm"
assert(text("ranking/empty"):find("获得魅力", 1, true), "an empty tab says what nobody has reached")
assert(text("ranking/mine/text"):find("未上榜", 1, true))
assert(not find(rows .. "rank1"))

tap "ranking/tabs/tab2"
wait(rows .. "rank1")
assert(text(rows .. "rank1/value") == "Lv.12" and text("ranking/mine/text"):find("我的排名：1", 1, true))
assert(standin.requests("fish/ranking") == 1, "the board is asked for once, as it opens")
sizes.shots "board"
tap "ranking/btnClose"
wait_gone "ranking"
