-- The weapons' rack opens in front of the second column of buttons, however many stand there, and its cells take the
-- taps meant for them.
local aimed = require "lib.aimed"
local layout = require "lib.layout"

aimed.sit { seat = 1, items = { [3106] = 1 } }
wait("dock_game"):GetComponent("DockCert"):Show()
EventCenter.Trigger("evt_show_share_dock", {})
wait "btnShare"
sleep(0.5)
tap "btnWeapons"
sleep(0.5)
assert(layout.covers("btnShare", "rack/laser1"), "the third button of the column stands where the rack opens")
shot "open"
tap "rack/laser1"
wait "laser_5106"
