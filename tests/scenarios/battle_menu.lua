-- The menu with the fish book, the weapon rack, the HUD on other screens, and the way back to the lobby.
local hud = require "lib.hud"
local layout = require "lib.layout"
hud.sit { items = { [3106] = 3, [3110] = 12 } }
hold(100, 100, 4)
shot "hud"

tap "btnShowMenu"
tap "btnWeapons"
sleep(0.3)
shot "menu"
-- The open menu leaves the task bar's banner, in the middle of the top, uncovered.
local banners = find("task_title/panels").children
assert(#banners > 0, "no banner to look at")
for _, banner in ipairs(banners) do
    assert(not layout.overlap(layout.box(find "drawer"), layout.box(banner)), "the menu covers " .. banner.name)
end
assert(hud.count "laser1" == 3 and hud.count "superNbomb" == 2000)
tap(200, 100)
wait_gone "btnLeave"
assert(wait "rack".localScale.x < 1, "a touch on the sea folds both away")

hud.menu "btnFishBook"
assert(text "fish1542/worth" == "800-1600倍")
for _, tab in ipairs { "bosses", "prizes", "common" } do
    tap("tab_" .. tab)
    sleep(0.3)
    shot("book_" .. tab)
end
assert(text "fish1102/title" == "小丑鱼" and not find "fish1601")
tap "tab_bosses"
drag(0, -200, 0, 100, 0.3)
sleep(1.5)
shot "book_scrolled"
tap "fish_book/btnClose"
wait_gone "fish_book"
assert(find "btnLeave", "the drawer stays out after an entry")
shot "drawer_after_book"
tap(200, 100)
wait_gone "btnLeave"

hud.menu "btnSetting"
wait "setting"
-- The watchdog lowers the quality while the window is open, and its box's OK opens another copy over it. Both show
-- the level that holds, and a choice in the one beneath still counts.
Prefs.SetInt("quality_level", 0)
EventCenter.Trigger("set_graphic_quality", { 0 })
find("GameQuality"):GetComponent("GameQuality"):ShowSetting()
sleep(0.5)
local function copies()
    local found = {}
    for _, child in ipairs(find("popup_canvas").children) do
        if child.name == "setting" and child.activeInHierarchy then table.insert(found, child) end
    end
    return found
end
assert(#copies() == 2, "the box's OK opens a second window")
for _, copy in ipairs(copies()) do
    assert(copy:FindDeep("quality/level0"):GetComponent("Toggle").isOn, "a window shows a level that no longer holds")
end
back()
wait_until(function() return #copies() == 1 end)
sleep(0.5)
tap "setting/quality/level1"
assert(Prefs.GetInt "quality_level" == 1, "a choice in the window beneath is lost")
back()
wait_gone "setting"

for name, size in pairs { tablet = { 1024, 768 }, wide = { 1680, 720 } } do
    resize(size[1], size[2])
    sleep(1)
    shot(name)
end
resize(1136, 640)

hud.menu "btnLeave"
tap "btnCancel"
hud.settle()
hud.menu "btnLeave"
tap "btnOk"
wait_scene "lobby"
wait_until(function() return HandlerPlayerProperty.inst.gold == standin.gold() end)
