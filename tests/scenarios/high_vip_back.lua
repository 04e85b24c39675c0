-- A VIP 5 who comes back after long away: the lobby greets them with the welcome back at their first login, the first
-- day's gift is claimed by touch and flies off, a second claim is refused, and the button on the lobby's left column
-- opens the window again. The day after, back from a table, the button marks the next day's gift, which waits beside
-- the first one ticked. The wallet and the bag end as the server has them.
local dock_column = require "lib.dock_column"
local hud = require "lib.hud"
local store = require "lib.store"
local sizes = require "lib.sizes"
local held = HandlerPlayerProperty.inst

local function day(n, part) return ("high_vip_back/days/day%d%s"):format(n, part and "/" .. part or "") end

-- Taps the day's claim and checks that the server paid what the day shows, and that the wallet follows.
local function claim(n)
    local gifts = Me.highVipBack.rewards[n]
    local before = {}
    for _, gift in ipairs(gifts) do before[gift.itemId] = standin.item(gift.itemId) end
    tap(day(n, "btnClaim"))
    sleep(0.2)
    shot(("fly_day%d"):format(n))
    store.collect()
    store.settle()
    for _, gift in ipairs(gifts) do
        assert(standin.item(gift.itemId) == before[gift.itemId] + gift.itemCount,
            ("day %d pays %d of %d"):format(n, gift.itemCount, gift.itemId))
        if gift.itemId > 102 then
            wait_until(function() return held:GetItemCount(gift.itemId) == standin.item(gift.itemId) end)
        end
    end
    wait(day(n, "over"))
    assert(not find(day(n, "btnClaim")), "a claimed day has no claim left")
    assert(text(day(n, "state")) == "已领取")
    NetSender.SendFishMsg("game", "high_vip_back_reward", { "day", n })
    sleep(0.5)
    for _, gift in ipairs(gifts) do
        assert(standin.item(gift.itemId) == before[gift.itemId] + gift.itemCount, "a day is paid once")
    end
end

standin.set { vip = 5, notes = { lastLoginDay = 0 } } -- last seen long ago
login()
wait(day(1, "btnClaim"), 20)
sleep(0.6)
shot "greeting"
assert(text "high_vip_back/left":find("活动剩余：6天", 1, true), "the week's time left")
assert(find(day(1, "today")) and not find(day(2, "today")), "today is the first day")
assert(find "btnHighVipBack/dot", "the lobby's button marks the gift that waits")
assert(text(day(2, "state")) == "明日可领" and text(day(3, "state")) == "登录1/3天")
assert(not find(day(2, "btnClaim")), "a day not reached has no claim")
assert(Me.highVipBack.rewards[6][2].itemId == 3511, "a day's crystals show as a crystal of any colour")
claim(1)
assert(text "high_vip_back/tip":find("明天再来", 1, true))
wait_gone("message_tips", 5)
local gold = standin.gold()
NetSender.SendFishMsg("game", "high_vip_back_reward", { "day", 3 })
wait_until(function() return text "message_tips" == "这一天还没到，到时再来领取吧" end)
assert(standin.gold() == gold and not find(day(3, "btnClaim")), "a day not reached pays nothing")
sleep(0.3)
shot "claimed"
tap "high_vip_back/btnClose"
wait_gone "high_vip_back"
-- A super VIP is offered the gift of the day next; "not now" leaves it for later.
tap "message_box/btnCancel"
wait_gone "message_box"

dock_column.reveal "btnHighVipBack"
assert(not find "btnHighVipBack/dot", "nothing waits today")
skip_time(86400)
-- Back in the lobby from a table the next day, the button marks the new day's gift.
enter_room(28001)
wait_gone "loading"
hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
dock_column.reveal "btnHighVipBack"
wait "btnHighVipBack/dot"
tap "btnHighVipBack"
wait(day(2, "btnClaim"))
assert(find(day(2, "today")) and find(day(1, "over")), "the second day has come, the first stays claimed")
assert(text(day(3, "state")) == "明日可领" and text(day(4, "state")) == "登录2/4天")
wait_gone("message_tips", 5)
sleep(0.6)
shot "second_day"
claim(2)
sizes.shots "sizes"
