-- The union's button: the own union, or the list of unions to join or found one.
local Union = require "services.union"

return require "frame.window_button"("ui_lobby", function() return Union.InUnion() and "union_home" or "union_list" end)
