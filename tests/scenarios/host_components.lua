-- The components that no screen of the game holds yet: the recorder, a module's dock filled in at run time, the
-- developer's tools and the exit key.
stage()
local canvas = wait "main_canvas"

local records, dump = {}, ""
local recorder = TestFramework.Initialize()
recorder.logInteraction = function(record) table.insert(records, record) end
recorder.setHierarchy = function(nodes) dump = nodes end
sleep(1.1)
assert(dump:find '"name":"main_canvas"')
tap "switch"
assert(text "switch" == "Stop" and #records == 0)
tap "switch"
assert(#records == 1 and records[1]:find '"target":{"name":"switch"', records[1])

expect_errors "QhxDock lobby.other is initialized."
local dock = World.Create("bar", canvas):AddComponent "QhxDock"
dock:InitFixedDock("lobby.popups", "ui_common", "notice", canvas, true)
dock:InitDock("lobby.other", "ui_base", "led", 1, 5, false)
assert(dock.pos == 9 and dock.order == 0 and dock.prefabName == "notice" and dock.visible)

local scaler = World.Create("scaler", canvas)
local upgrade = scaler:AddComponent "TestUpgrade"
upgrade.slider, upgrade.label, upgrade.target = scaler:AddComponent "Slider", World.Create("label", scaler):AddComponent "Text", scaler
sleep(0.1)
upgrade.slider.value = 0.5
assert(scaler.localScale.x == 0.5 and upgrade.label.text == "0.5")

scaler:AddComponent "ReplayJason":Jason()
wait_until(function() return not IsAlive(scaler) end)
canvas = wait "main_canvas"

canvas:AddComponent "SceneExit"
back()
assert(not quit_requested(), "without an exit mode the back key does nothing")
EventCenter.Trigger "user_click_qorvane_exit_in_sdk"
assert(quit_requested())
