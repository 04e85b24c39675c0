-- The welcome back's button: opens its window, with a red dot while a day's gift waits.
local Back = require "services.high_vip_back"

return require "frame.window_button"("ui_lobby", "high_vip_back",
    { refresh = "high_vip_refresh", dot = Back.AnyClaimable })
