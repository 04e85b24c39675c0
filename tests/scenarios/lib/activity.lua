-- The activity centre's column of tabs, which scrolls once it holds more than fit.
local activity = {}

local COLUMN_X = -378
-- Where a tab stands clear of the column's ends and of the share button below it.
local CLEAR_BELOW, CLEAR_ABOVE = -130, 170
local MOST_DRAG = 200
-- Design units in a unit of the world.
local UNITS = 100

--- Opens the centre from the lobby and chooses the tab of that page, scrolling the column until the tab is in view.
function activity.open(page)
    tap "btnActivity"
    wait "activity_centre"
    wait("tab_" .. page)
    sleep(0.5)
    for _ = 1, 8 do
        local y = find("tab_" .. page).position.y * UNITS
        if y > CLEAR_BELOW and y < CLEAR_ABOVE then break end
        local step = math.max(-MOST_DRAG, math.min(MOST_DRAG, -y))
        drag(COLUMN_X, -step / 2, COLUMN_X, step / 2, 0.6)
        sleep(1)
    end
    tap("tab_" .. page)
    wait(page)
end

return activity
