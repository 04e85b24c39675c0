-- The activity centre's window: the column of tabs that the open activities allow, and the page of the chosen one.
local Registry = require "behaviours.activity.registry"
local Purse = require "frame.purse"

local Centre = require("frame.behaviour"):Extend()

local LIST_SECONDS = 6 -- without the list by then, the window says so and offers to ask again

function Centre:Awake()
    self.template = self:Find("tabTemplate")
    self.column = self.template.parent
    self.scroll = self:Find("column", "UIScrollRectSnap")
    self.pages = self:Find("pages")
    self.state = self:Find("state")
    self.stateText = self:Find("state/text", "Text")
    self.retry = self:Find("state/btnRetry")
    self.wanted = Registry.asked
    self.buttons = {}
    Purse.Follow(self, self:Find("diamonds/count", "Text"), "diamond")
    self:ListenReply("activity_fish_update", self.OnList)
    self:Listen("evt_show_activity", function(_, args)
        if args[2] and args[2] ~= "" then self:Choose(args[2]) end
    end)
    self:OnClick("state/btnRetry", self.AskList)
    self:Listen("evt_activity_lock", function() self:SetLocked(true) end)
    self:Listen("evt_activity_unlock", function() self:SetLocked(false) end)
    self:AskList()
end

-- While a page plays out a result, the player stays on it: the tabs and the close button wait for its end.
function Centre:SetLocked(locked)
    self.locked = locked
    for _, toggle in pairs(self.buttons) do toggle.interactable = not locked end
    local close = self.object:FindDeep("btnClose")
    if close then close:GetComponent("Button").interactable = not locked end
end

function Centre:AskList()
    self.waiting = true
    self:ShowState("string_activity_loading", false)
    NetSender.SendFishMsg("activity_fish", "update")
    local asked = Time.now
    self.askedAt = asked
    self:After(LIST_SECONDS, function()
        if self.waiting and self.askedAt == asked then self:ShowState("string_activity_no_answer", true) end
    end)
end

function Centre:ShowState(key, canRetry)
    self.state:SetActive(true)
    self.stateText.text = key
    self.retry:SetActive(canRetry)
end

function Centre:OnList(record)
    self.waiting = false
    local open = {}
    for _, item in ipairs(record.info) do
        if item.isOpen ~= 0 then open[item.Id] = true end
    end
    self:Build(Registry.Shown(open))
end

function Centre:Build(tabs)
    for _, button in pairs(self.buttons) do World.Destroy(button.object) end
    self.buttons, self.tabs, self.current = {}, tabs, nil
    if #tabs == 0 then return self:ShowState("string_activity_none", false) end
    self.state:SetActive(false)
    for _, tab in ipairs(tabs) do
        local object = World.Clone(self.template, self.column)
        object.name = "tab_" .. tab.template
        object:SetActive(true)
        object:FindDeep("Text"):GetComponent("Text").text = tab.title
        if tab.dot then object:FindDeep("notice"):GetComponent("GameRedDot"):SetDotName(tab.dot) end
        local toggle = object:GetComponent("Toggle")
        toggle.interactable = not self.locked
        toggle.onValueChanged = self:Bind(function(_, on) if on then self:Show(tab) end end)
        self.buttons[tab.title] = toggle
    end
    self:Choose(self.wanted)
end

-- This module also reaches programs older than itself. One whose lists cannot yet bring a child into view leaves the
-- column where it is, and the page shows all the same.
local function BringIntoView(scroll, child)
    local known, showChild = pcall(function() return scroll.ShowChild end)
    if known then showChild(scroll, child) end
    -- and then comes to rest on a whole tab
    scroll:Refresh()
end

-- The tab of that title, or the first when there is none such, scrolled into the column's view.
function Centre:Choose(title)
    self.wanted = title
    if not self.tabs or #self.tabs == 0 then return end
    local chosen = self.buttons[title] and title or self.tabs[1].title
    local toggle = self.buttons[chosen]
    if not toggle.isOn then toggle.isOn = true end
    BringIntoView(self.scroll, toggle.object)
end

function Centre:Show(tab)
    if self.current == tab then return end
    self.current = tab
    self.pages:DestroyChildren()
    local page = Asset.LoadPrefab(self.pages, tab.bundle, tab.template)
    local rules = tab.rules and page and page:FindDeep("rules")
    if rules then rules:GetComponent("ActivityText"):SetText(Config.Str(tab.rules)) end
end

return Centre
