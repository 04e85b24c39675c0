-- The activity centre's column of tabs, which scrolls once it holds more than fit.
local activity = {}

local COLUMN_X = -378

--- Opens the centre from the lobby and chooses the tab of that page, scrolling the column to its end when the tab is
--- below the fold.
function activity.open(page)
    tap "btnActivity"
    wait "activity_centre"
    wait("tab_" .. page)
    sleep(0.5)
    drag(COLUMN_X, -140, COLUMN_X, 160, 0.6)
    sleep(1)
    tap("tab_" .. page)
    wait(page)
end

return activity
