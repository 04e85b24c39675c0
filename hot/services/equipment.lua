-- Under the new cannon rules the lobby's and the table's cannon buttons and the bag's fragments ask the module for
-- the equipment window, on its cannon page or its forge ["cannon" or "forge"]; an open window hears it too and turns
-- to that page.
local Equipment = require "behaviours.equipment.window"

local service = require("frame.scope"):New()

service:Listen("evt_show_equipment", function(_, args)
    Equipment.asked = args[1]
    UIPopup.Load("ui_equipment", "equipment", true)
end)
