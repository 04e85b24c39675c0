-- Emoji, lines, the players' cards and emotes, from the far side of the table.
local hud = require "lib.hud"
standin.seat(3)
standin.catches "never"
hud.sit()
wait_until(function() return (standin.seated(1) and standin.seated(2) and standin.seated(4)) ~= nil end, 60)

tap "btnChat"
sleep(0.3)
shot "panel"
tap "emoji2"
assert(wait "EffectRoot/emojiBubble".localPosition.y < 0, "the own bubble is at the bottom")
tap "btnChat"
tap "emoji3"
sleep(0.3)
assert(standin.requests "table_chat" == 1 and find "chatPanel", "emoji are rationed")
tap "chatPanel/line"
type_text "<b>大家好</b>，今天的鱼真多，一起打那条最大的吧！"
tap "btnSend"
assert(text "EffectRoot/lineBubble":find "^<b>")
wait_gone "EffectRoot/emojiBubble"
standin.push("table_chat", { seatId = 1, isFace = 0, msg = "好" })
standin.push("table_chat", { seatId = 2, isFace = 1, msg = "4" })
standin.push("table_chat", { seatId = 4, isFace = 1, msg = "no number" })
standin.push("table_chat", { seatId = 9, isFace = 0, msg = "no seat" })
sleep(3)
shot "bubbles"
wait_gone "EffectRoot/lineBubble"

assert(not find "btnSeat1", "the own seat has no card")
local gold = standin.gold()
for emote = 11301, 11304 do
    tap("btnSeat" .. 2 + emote % 3)
    if emote == 11301 then shot "card" end
    tap("btnEmote" .. emote)
    wait("expression_" .. emote)
    assert(find "card", "the card stays for another throw")
    sleep(0.95)
    shot("emote_" .. emote)
end
hud.settle()
assert(standin.gold() == gold - 30000)

standin.set { gold = 11999 }
hud.settle()
tap "btnSeat3"
assert(text "card/uid" == tostring(Game.players:Get(1).userId))
tap "btnEmote11303"
sleep(0.5)
assert(standin.requests "table_call/smile" == 4, "an emote that cannot be paid for is not sent")
assert(find "card", "a refused throw leaves the card")
tap(0, 120)
wait_gone "card"

tap "btnSeat3"
standin.unseat(1)
wait_gone "card"
wait_gone "btnSeat3"
