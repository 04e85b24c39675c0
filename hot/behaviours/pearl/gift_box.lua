-- The lobby's window of the pearl event: the task that waits in the event's room, its reward, the time that the event
-- has left, and the way to the room.
local ActivityPearlGiftBox = require("frame.behaviour"):Extend()

local EVENT_ROOM = 28005
local REWARD_LOOKS = {
    gangzhu = { icon = "icon_ballinko", title = "string_xingyuntanqiu", desc = "string_xingyuntanqiumiaoshu" },
    ["item:13104"] = { icon = "icon_fury_none", title = "string_kuangbao" },
    ["user:chip"] = { icon = "icon_gold3" },
    ["user:diamond"] = { icon = "icon_diamond3" },
}

local function clock(seconds)
    return string.format("%02d:%02d:%02d", seconds // 3600, seconds // 60 % 60, seconds % 60)
end

function ActivityPearlGiftBox:Awake()
    self.bar = self:Find("bar", "Slider")
    self.barText = self:Find("bar/Text", "Text")
    self.icon = self:Find("reward/icon", "Image")
    self.count = self:Find("reward/icon/txt_num", "Text")
    self.tip = self:Find("reward", "ActivityTipsPointer")
    self.clock = self:Find("clock", "Text")
    self:OnClick("btnGo", self.OnGo)
    self:Listen("ZHENZHU_UPDATE_TASK", self.ShowTask)
    self:Listen("ZHENZHU_LOBBY_TIME", self.ShowTime)
    self:ShowTask()
    self:ShowTime()
    NetSender.SendFishMsg("game", "notify_peal_task_info")
    NetSender.SendFishMsg("game", "peal_present_notice")
    self:Run(function()
        while true do
            self:Wait(1)
            self:ShowTime()
        end
    end)
end

function ActivityPearlGiftBox:ShowTask()
    local info = PearlGiftData.msgPearlGiftTaskInfo
    if not info then
        self.barText.text = "-"
        return
    end
    local task = info.taskInfo
    -- Pearls past the target count towards the next task: the task shows no more than it asks for.
    local required = math.max(task.require_peal_count, 1)
    local current = math.min(task.current_peal_count, required)
    self.bar.value = current / required
    self.barText.text = string.format("%d/%d", math.floor(current), math.floor(required))
    local reward = task.items[1]
    if not reward then return end
    local look = REWARD_LOOKS[reward.name] or {}
    local itemId = Config.GetItemId(reward.name)
    self.icon.sprite = Asset.LoadSprite("atlas_icon", look.icon or Config.GetItemIcon(itemId))
    self.count.text = reward.name == "gangzhu" and "" or Utils.FormatNumber(reward.count)
    local item = Config.GetItem(itemId)
    self.tip.title = look.title or (item and item.itemName or "")
    self.tip.desc = look.desc or (item and item.itemDesc or "")
end

-- The lobby's button counts the time down.
function ActivityPearlGiftBox:ShowTime()
    self.clock.text = Config.StrFormat("string_pearl_lobby_time", clock(math.max(PearlGiftData.lobbyCountDown, 0)))
end

function ActivityPearlGiftBox:OnGo()
    Audio.PlayEffect("common_click")
    World.Destroy(self.object)
    Logic.EnterRoom(EVENT_ROOM)
end

return ActivityPearlGiftBox
