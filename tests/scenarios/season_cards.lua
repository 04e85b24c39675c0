-- The season's cards from the season's page: a week bought with conches, a raise with diamonds, the day's prize, and
-- the ranking that the points earn. The wallet ends as the server has it.
local activity = require "lib.activity"
local store = require "lib.store"

standin.set { conches = 500, diamonds = 300 }
login()
activity.open "season"
wait "season/btnCards"
sleep(0.5)
shot "page"
tap "season/btnCards"
wait_until(function() return text "season_cards/card2/name" == "白银季卡" end, 5)
sleep(0.5)
shot "cards"
-- The day's gold is written in 万, as everywhere else in the game.
for card, gold in ipairs { "2万", "5万", "12万" } do
    assert(text(("season_cards/card%d/prize1/count"):format(card)) == gold, "card " .. card .. " writes its gold otherwise")
end
local function button(path) return find(path):GetComponent("Button") end
assert(not button("season_cards/card2/btnClaim").interactable, "a card not held has nothing to claim")
assert(text "season_cards/card2/left" == "未开通")

tap "season_cards/card2/btnExtend"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("150", 1, true))
tap "message_box/btnOk"
wait_until(function() return text("season_cards/card2/left"):find("剩余", 1, true) ~= nil end, 5)
assert(button("season_cards/card2/btnClaim").interactable)

tap "season_cards/card2/btnRaise"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_until(function() return text "season_cards/card2/level" == "等级 2/4" end, 5)
assert(text "season_cards/card2/prize1/count" == "10万", text "season_cards/card2/prize1/count")

tap "season_cards/card2/btnClaim"
store.collect()
wait_until(function() return text "season_cards/card2/btnClaim/Text" == "今日已领" end, 5)
assert(not button("season_cards/card2/btnClaim").interactable, "once a day")
sleep(0.3)
shot "claimed"
assert(text "season_cards/points" == "赛季积分：90", text "season_cards/points")

tap "season_cards/btnRank"
wait("season_rank/ranks/viewport/content/rank6", 5)
sleep(0.5)
shot "rank"
assert(text "season_rank/ranks/viewport/content/rank1/points" == "960")
assert(text("season_rank/mine/text"):find("积分：90", 1, true), text "season_rank/mine/text")
tap "season_rank/btnClose"
wait_gone "season_rank"
tap "season_cards/btnClose"
wait_gone "season_cards"
store.settle()
assert(store.conches() == 500 - 150)
assert(standin.diamonds() == 300 - 100 + 4)
