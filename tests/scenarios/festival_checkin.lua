-- The festival check-in from its lobby button: a cannon below the bar is told to grow first; then today's reward is
-- taken once, a second check-in is refused, and the next day waits with today's shown as taken. The wallet and the
-- items end as the server has them.
local dock_column = require "lib.dock_column"
local store = require "lib.store"
local sizes = require "lib.sizes"
local kLock = 3101

local function button_enabled(path) return find(path):GetComponent("Button").interactable end

set("standin.festival", "true") -- every week, Monday to Sunday
standin.set { weapon = 2101, level = 100 }
login()
wait "festival_checkIn_btn"
sleep(0.5)
dock_column.reveal "festival_checkIn_btn"
tap "festival_checkIn_btn"
wait "festival_main/btnCheckIn"
wait_until(function() return text("festival_main/time"):find("活动时间", 1, true) end)
assert(not button_enabled "festival_main/btnCheckIn", "a weak cannon cannot check in")
assert(text("festival_main/tip"):find("倍即可签到", 1, true), "the window names the cannon it asks for")
tap "festival_main/btnClose"
wait_gone "festival_main"

standin.set { weapon = 2110 }
tap "festival_checkIn_btn"
wait "festival_main/btnCheckIn"
wait_until(function() return button_enabled "festival_main/btnCheckIn" end)
sleep(0.6)
shot "offer"
local day = 0
for n = 1, 7 do
    if find(("festival_main/days/day%d/today"):format(n)) then day = n end
end
assert(day > 0, "today is marked")
for n = 1, day - 1 do
    assert(find(("festival_main/days/day%d/over"):format(n)), "the days before today are over")
end
local reward = Config.FestivalCheckInReward(day)
local gold, diamonds, locks = standin.gold(), standin.diamonds(), standin.item(kLock)
tap "festival_main/btnCheckIn"
store.collect()
store.settle()
assert(standin.gold() == gold + (reward[101] or 0), "the day's gold is the table's")
assert(standin.diamonds() == diamonds + (reward[102] or 0), "the day's diamonds are the table's")
assert(standin.item(kLock) == locks + (reward[kLock] or 0))
wait(("festival_main/days/day%d/over/tick"):format(day))
assert(not button_enabled "festival_main/btnCheckIn")
NetSender.SendFestivalCheckInReward(day)
sleep(0.5)
assert(standin.gold() == gold + (reward[101] or 0), "a day is paid once")
sleep(0.3)
shot "taken"
tap "festival_main/btnClose"
wait_gone "festival_main"

if day < 7 then
    skip_time(86400)
    tap "festival_checkIn_btn"
    wait "festival_main/btnCheckIn"
    wait_until(function() return button_enabled "festival_main/btnCheckIn" end)
    assert(find(("festival_main/days/day%d/today"):format(day + 1)), "the next day waits")
    assert(find(("festival_main/days/day%d/over/tick"):format(day)), "yesterday shows as taken")
end

sizes.shots "window"
