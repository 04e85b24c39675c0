-- The window kit under real input: buttons, tabs, a scrolling list, input fields and a web page.
stage()
local function expect(path, wanted)
  local shown = text(path)
  assert(shown == wanted, ("%s shows %q, not %q"):format(path, shown, wanted))
end

open("ui_dev", "kit")
wait("tabTasks", 2)
sleep(0.5)
shot("kit")

tap("nickname")
type_text("深海船长Nemo")
expect("nickname/Text", "深海船长Nemo")
tap("password")
type_text("pearl")
expect("password/Text", "•••••")

local clicks = played("common_click")
tap("claim2")
expect("status", "已领取")
assert(played("common_click") == clicks + 1, "a button's press was not heard")

resize(1704, 960)
tap("tabBag")
wait("bag/scrollbar", 1)
shot("kit_bag")

tap("tabNews")
tap("load")
wait("paragraph", 1)
shot("kit_news")
