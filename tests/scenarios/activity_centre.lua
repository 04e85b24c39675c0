-- The activity centre opens from the lobby and from the battle's menu on the tab that the player should see first, and
-- the shots fired at a table count towards the day's tasks.
local hud = require "lib.hud"
local layout = require "lib.layout"

local function shown_tab()
    for _, tab in ipairs { "tab_daily_task", "tab_push_gift" } do
        local toggle = find(tab)
        if toggle and toggle:GetComponent("Toggle").isOn then return tab end
    end
end

login()
tap "btnActivity"
wait "activity_centre"
wait "daily_task"
assert(shown_tab() == "tab_daily_task", "the lobby opens the first tab")
tap "tab_push_gift"
wait "push_gift"
assert(not find "daily_task", "one page at a time")
shot "lobby_centre"

-- Every tab keeps its place from one opening to the next: the seasonal three follow the growth fund, and two tabs of
-- one rank keep the order in which they registered.
local place = {}
for i, child in ipairs(find("activity_centre/side/column/viewport/content").children) do
    if child.active then place[child:FindDeep("Text"):GetComponent("Text").text] = i end
end
local expected = { "成长基金", "寻宝猎人", "圣诞彩蛋", "端午龙舟" }
for i = 2, #expected do
    assert(place[expected[i - 1]] < place[expected[i]], expected[i - 1] .. " comes before " .. expected[i])
end
assert(place["免费金币"] < place["金猪宝库"], "tabs of one rank keep the order of their files")

-- Sharing the game pays the day's first share, and the share task is done; the desktop's share sheet shows what is
-- shared, and a sheet put away shares nothing.
local diamonds = standin.diamonds()
tap "btnShare"
wait "message_box/btnOk"
assert(text("message_box/tips"):find("珊海炮手", 1, true), "the sheet shows what is shared")
sleep(0.5)
shot "share_sheet"
tap "message_box/btnCancel"
wait_gone "message_box"
sleep(1)
assert(standin.requests "get_share_info/share_complete" == 0 and not find "reward_5", "a share put away is paid")
tap "btnShare"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait "reward_5"
assert(standin.requests "get_share_info/share_complete" == 1)
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function()
    for _, item in ipairs(ActivityDailyTask.items) do
        if item.id == 6316 then return item.finish end
    end
end)
assert(standin.diamonds() == diamonds + 20)
tap "activity_centre/btnClose"
wait_gone "activity_centre"

-- The deep link of a notice names its tab; an unknown tab falls back to the first.
EventCenter.Trigger("evt_show_activity", { "activity", "通知礼包" })
wait "push_gift"
EventCenter.Trigger("evt_show_activity", { "activity", "每日任务" })
wait "daily_task"
EventCenter.Trigger("evt_show_activity", { "activity", "theme_task" })
sleep(0.5)
assert(find "daily_task" and #windows() > 0)
-- A tab below the column's fold is scrolled into sight, and back.
local tabs = {}
for _, child in ipairs(find("activity_centre/side/column/viewport/content").children) do
    if child.active then table.insert(tabs, child) end
end
assert(#tabs > 7, "more tabs than the column shows")
-- However it was scrolled, the column comes to rest with no tab cut at its edges.
local function whole_tabs(when)
    sleep(1.2)
    local view = layout.box(find("activity_centre/side/column/viewport"))
    for _, tab in ipairs(tabs) do
        local box = layout.box(tab)
        local inside = box[2] >= view[2] - 0.01 and box[4] <= view[4] + 0.01
        assert(inside or not layout.overlap(box, view), tab.name .. " shows cut " .. when)
    end
end
for _, tab in ipairs { tabs[#tabs], tabs[1] } do
    EventCenter.Trigger("evt_show_activity", { "activity", tab:FindDeep("Text"):GetComponent("Text").text })
    wait_until(function() return tab:GetComponent("Toggle").isOn end)
    tap(tab.name)
    whole_tabs "once a tab is brought into view"
    -- An arrow says which end of the column has more tabs.
    local last = tab == tabs[#tabs]
    assert(not find "side/arrowUp" == not last and not find "side/arrowDown" == last, "the arrows at " .. tab.name)
    if last then shot "last_tab" end
end
tap "side/arrowDown"
sleep(0.8)
assert(find "side/arrowDown" and find "side/arrowUp", "a tab down from the top, there is more on either side")
local column = find "activity_centre/side/column"
drag(column.position.x * 100, -60, column.position.x * 100, 50, 0.5)
whole_tabs "after a drag"
shot "dragged"
tap "activity_centre/btnClose"
wait_gone "activity_centre"

-- At a table, below a multiple of 300, the menu opens the day's tasks; the shots fired there have counted.
enter_room(28001)
wait "skill_lock"
wait_gone "loading"
hold(0, 150, 6)
hud.menu "btnActivity"
wait "daily_task"
assert(shown_tab() == "tab_daily_task")
wait_until(function()
    for _, item in ipairs(ActivityDailyTask.items) do
        if item.id == 6301 then return item.currVal > 0 end
    end
end)
sleep(1)
shot "battle_centre"
