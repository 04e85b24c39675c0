-- The lobby greets a newcomer with the three-day gift, then the month's sign-in, which signs once a day.
local aimed = require "lib.aimed"

set("standin.welcome_gifts", "true")
login()
wait "3day_gift"
tap "3day_gift/btnClose"
wait "sign_in/btnSign"
sleep(0.6)
for day = 1, 30 do assert(find("sign_in/day" .. day .. "/icon"), day) end
assert(text "sign_in/signDay" == "0" and find "sign_in/day1/sign_in_qiandao_liuguang")
assert(text "sign_in/day25/count" == "x5" and text "sign_in/day3/ribbon/vip" == "VIP2倍")
shot "month"
-- The title's ribbon keeps clear of the screen's top edge.
local ribbon = find "sign_in/ribbon"
local top = ribbon.position.y * 100 + ribbon.size.y / 2
assert(top <= 320 - 12, ("the ribbon reaches %.1f"):format(top))

tap "sign_in/btnSign"
wait "reward_5"
sleep(1.5)
shot "signed"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait "sign_in/day1/check"
assert(not find "sign_in/btnSign" and not find "sign_in/sign_in_qiandao_liuguang")
assert(text "sign_in/signDay" == "1")
tap "sign_in/day2"
sleep(0.5)
assert(standin.requests("month_checkin_fish/checkin_new") == 1, "tomorrow's cell signs nothing")
aimed.wait_for_wallet()
tap "sign_in/btnClose"
wait_gone "sign_in"

skip_time(86400)
tap "btnMenu"
sleep(0.5)
tap "entry0"
wait "sign_in/btnSign"
sleep(0.4)
assert(find "sign_in/day1/check" and find "sign_in/day2/sign_in_qiandao_liuguang")
tap "sign_in/day2"
wait "reward_5"
tap "reward_5/btnClose"
wait "sign_in/day2/check"
assert(standin.item(3101) >= 2 and text "sign_in/signDay" == "2")
aimed.wait_for_wallet()
shot "next_day"
