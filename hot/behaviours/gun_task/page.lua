-- The chain of cannon tasks' page: the task on hand, how far its fish have come, its multiple and its gold. Its one
-- button takes the player to a table while the task counts, and takes the gold once it is reached.
local Page = require("frame.behaviour"):Extend()

local Chain = require "services.gun_task"
local Claims = require "frame.claims"

local GOLD = 101
-- The room that the player is sent to: the server picks one for the cannon.
local ANY_ROOM = 0

function Page:Awake()
    self.panel = self.object:FindDeep("task")
    self.over = self.object:FindDeep("over")
    self.overText = self:Find("over/text", "Text")
    self.name = self:Find("name", "Text")
    self.goal = self:Find("goal", "Text")
    self.bar = self:Find("progress", "Slider")
    self.barText = self:Find("progress/Text", "Text")
    self.multiple = self:Find("multiple", "Text")
    self.goldCell = self.object:FindDeep("gold")
    self.finalNote = self.object:FindDeep("finalNote")
    self.button = self:Find("btnTake", "Button")
    self.caption = self:Find("btnTake/Text", "Text")
    self:OnClick("btnTake", self.Press)
    self:Listen("gun_task_refresh", self.Show)
    self:Show()
    Chain.Ask()
end

function Page:Show()
    local task = Chain.task
    self.panel.active = task ~= nil
    self.over.active = task == nil and Chain.closed ~= nil
    if not task then
        self.overText.text = Config.Str(Chain.closed == 1 and "string_gun_task_ended" or "string_gun_task_done")
        return
    end
    self.name.text = task.final and Config.Str "string_gun_task_final_name"
        or Config.StrFormat("string_gun_task_name", task.id)
    self.goal.text = Config.StrFormat("string_gun_task_goal", task.total)
    self.bar.value = task.total > 0 and math.min(1, task.progress / task.total) or 0
    self.barText.text = ("%d/%d"):format(task.progress, task.total)
    self.multiple.text = Config.StrFormat("string_gun_task_multiple", task.multiple)
    Claims.ShowInCell(self.goldCell, Chain.gold > 0 and { id = GOLD, count = Chain.gold } or nil)
    self.finalNote.active = task.final
    local reached = Chain.Reached()
    self.caption.text = Config.Str(reached and (task.final and "string_gun_task_final" or "string_gun_task_next")
        or "string_gun_task_go")
    self.button.interactable = true
end

function Page:Press()
    Audio.PlayEffect("common_click")
    if Chain.Reached() then
        -- Once: the answer brings the next task, or says why not.
        self.button.interactable = false
        Chain.Take()
    else
        Logic.EnterRoom(ANY_ROOM)
    end
end

return Page
