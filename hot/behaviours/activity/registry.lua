-- The tabs of the activity centre. Each is a file of behaviours/activity/tabs/ that registers itself here when the
-- module starts; the centre shows those whose activity the server lists as open.
local Registry = { tabs = {} }

-- tab = {
--     title = "每日任务",              -- its caption, and the name that "evt_show_activity" asks for
--     order = 10,                      -- lowest first
--     activity = "daily_quest",        -- the activity list's id that opens it; a tab without one is always there
--     bundle = "ui_activity_daily_task", template = "daily_task",  -- its page, made when the tab is chosen
--     dot = "dailyTask",               -- optional: the red dot on its tab
--     rules = "string_x_rules",        -- optional: the text for the ActivityText called "rules" on its page
-- }
function Registry.Register(tab)
    assert(type(tab.title) == "string" and tab.title ~= "", "a tab needs a title")
    assert(tab.bundle and tab.template, ("the tab %q needs a page"):format(tab.title))
    for i, known in ipairs(Registry.tabs) do
        if known.title == tab.title then error(("two tabs are called %q"):format(tab.title), 2) end
    end
    tab.order = tab.order or 100
    -- Tabs of one order keep the order they registered in, since table.sort alone leaves theirs undefined.
    tab.registered = #Registry.tabs + 1
    table.insert(Registry.tabs, tab)
    table.sort(Registry.tabs, function(a, b)
        if a.order ~= b.order then return a.order < b.order end
        return a.registered < b.registered
    end)
end

-- The registered tabs that the open activities allow, in order.
function Registry.Shown(open)
    local shown = {}
    for _, tab in ipairs(Registry.tabs) do
        if not tab.activity or open[tab.activity] then table.insert(shown, tab) end
    end
    return shown
end

-- Every tab file, once.
function Registry.LoadAll()
    for _, path in ipairs(ModulesIn "behaviours/activity/tabs") do require(path) end
end

return Registry
