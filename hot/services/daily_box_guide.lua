-- The daily tasks' boxes: until the player has pressed a box once, a hand points at the first box that can be opened
-- whenever the page draws its boxes; a press on any box takes it away.
local service = require("frame.scope"):New()

local DONE = "daily_box_guide_done_" -- and the user id
local READY = 1                        -- a box's state while it can be opened

local hand = nil

local function DropHand()
    if hand and IsAlive(hand) then World.Destroy(hand) end
    hand = nil
end

local function PointAtReadyBox()
    DropHand()
    if Prefs.GetInt(DONE .. Me.userId) == 1 then return end
    local page = World.Find("daily_task")
    if not page then return end
    for index, state in ipairs(ActivityDailyTask.rewardStatue) do
        local box = state == READY and page:FindDeep("boxes/box" .. index)
        if box then
            hand = Asset.LoadPrefab(box, "effect", "ui_yindao_click")
            return
        end
    end
end

for _, redrawn in ipairs { "evt_daily_task_show_mainview", "evt_daily_task_reload", "evt_daily_task_box_getreward" } do
    service:Listen(redrawn, PointAtReadyBox)
end

service:Listen("EVT_DAILY_TASK_CLICK_BOX", function()
    DropHand()
    Prefs.SetInt(DONE .. Me.userId, 1)
    Prefs.Save()
end)
