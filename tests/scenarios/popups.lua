-- Windows, a message box, toasts and rewards pile up on the popup layer, and the back key takes them off one by one.
stage()
wait("main_canvas"):AddComponent("Image").sprite = "dev/sea"
open("ui_base", "touch_effect")

local function gift(id, count, doubled)
    local item = MsgGiftItem.New(id, count, -2)
    item.isDouble = doubled or false
    return item
end

local function dims(window) return window:Find("mask"):GetComponent("Image").enabled end
local lower = open("ui_dev", "window")
local upper = open("ui_dev", "window")
upper:Find("anchor").anchoredPosition = Vec2(60, -30)
assert(dims(upper) and not dims(lower), "the screen is darkened once")
assert(not find "notice/dot")
GameNotify.Inst:SetAIHelpMessageCount(2)
wait "notice/dot"
tap "diamond4"
wait "common_tips/view"
sleep(0.15)
shot "windows"
tap(0, -110)
wait_gone "common_tips/view"

local answer
MessageBox.Inst:Show(function() answer = "ok" end, function() answer = "cancel" end, "您确定消耗100点券购买黄金炮台吗？")
MessageTip.Inst:Show("已复制到剪贴板", 2)
sleep(0.5)
shot "message_box"
assert(dims(find "message_box") and not dims(upper))
back()
wait_gone "message_box"
assert(answer == nil and IsAlive(upper), "the back key only closes the box")
wait_gone "message_tips"

GameReward.ShowReward({gift(101, 128000), gift(101, 128000, true), gift(102, 30), gift(3108, 1)},
                      MsgArtifactAddition.New(3555, 20), true)
sleep(2)
assert(played "reward" == 1 and text "timeText" == "4")
shot "reward"
back()
wait_gone "reward_5"

back()
wait_until(function() return not IsAlive(upper) end)
assert(IsAlive(lower), "one press closes one window")
sleep(0.1)
assert(dims(lower), "the window left darkens the screen")
back()
wait_gone "window"

Game.seatId = 1
Global.currentScene = "game"
MessageTip2.Inst:Show("锁定道具不足，请先购买", MessageTip2.skill)
MessageTip2.Inst:Show("冰冻已生效", MessageTip2.center)
sleep(0.5)
shot "battle_toasts"
wait_gone "message_tips2"

local many = {}
for i, id in ipairs {101, 102, 103, 104, 3101, 3102, 3103, 3104, 3901, 3110, 3126} do many[i] = gift(id, 72) end
GameReward.ShowReward(many)
sleep(2)
shot "ten_rewards"
sleep(2.45)
shot "rewards_flying"
wait "reward_5"
tap "reward_5/btnClose"
wait_gone "reward_5"
