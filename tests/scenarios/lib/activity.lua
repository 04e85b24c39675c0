-- Steps in the activity centre.
local activity = {}

-- Taps one of the last tabs of the centre's column, after scrolling the column to its end by a drag: the share button
-- below the column covers what the column cannot show.
function activity.tab_at_end(name)
    wait "activity_centre/column"
    sleep(1)  -- until the window has opened
    local x = -378  -- the column's middle, in design units from the centre of the window
    drag(x, -150, x, 150, 0.6)
    sleep(1)
    tap("activity_centre/tab_" .. name)
end

return activity
