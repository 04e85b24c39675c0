-- The prizes of the day's lucky draw explain themselves on a press: while it is held, or until the next press for a
-- sticky tip; a tip near the edge stays whole on the screen.
stage()
open("ui_activity_daily_task", "lottery")
sleep(1)
local at = find("cell8").position * 100 -- a world unit is a hundred design units
local pointer = find("cell8"):GetComponent("ActivityTipsPointer")
assert(pointer.title == "珍珠勋章")

pointer.autoHide = false
tap(at.x, at.y)
sleep(0.3)
shot "sticky"
assert(find "activity_tips/bg", "a sticky tip outlives its press")
tap(0, -200)
sleep(0.2)
assert(not find "activity_tips/bg", "and goes at the next press")

-- Shown at the right edge, it is pushed back in.
EventCenter.Trigger("activity_tips_show", { Vec3(5.6, 0, 0), "聚宝盆", "捕鱼所得金币更多", true })
sleep(0.1)
local bubble = wait "activity_tips/bg"
local right = (bubble.position.x * 100) + bubble.size.x / 2
assert(right <= 568 + 0.5, ("the tip reaches %.1f"):format(right))
EventCenter.Trigger("activity_tips_hide", {})
sleep(0.1)
assert(not find "activity_tips/bg")

-- Taller than half the screen, it keeps to the upper bound, which is taken after the lower one.
EventCenter.Trigger("activity_tips_show", { Vec3(0, 0, 0), "说明", string.rep("捕鱼所得金币更多，", 60), true })
sleep(0.1)
bubble = wait "activity_tips/bg"
assert(bubble.size.y > 320, ("the tall tip is %.1f high"):format(bubble.size.y))
local y = bubble.anchoredPosition.y
assert(math.abs(y - (320 - bubble.size.y)) < 0.5, ("the tall tip stands at %.1f"):format(y))
EventCenter.Trigger("activity_tips_hide", {})
