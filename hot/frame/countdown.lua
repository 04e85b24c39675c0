-- The time left of an event as its pages write it: days, then hours, minutes and seconds ("7天22:54:48").
local SECONDS_PER_MINUTE, SECONDS_PER_HOUR, SECONDS_PER_DAY = 60, 3600, 86400

return function(seconds)
    seconds = math.max(0, math.floor(seconds))
    local rest = seconds % SECONDS_PER_DAY
    return ("%d天%02d:%02d:%02d"):format(seconds // SECONDS_PER_DAY, rest // SECONDS_PER_HOUR,
        rest % SECONDS_PER_HOUR // SECONDS_PER_MINUTE, rest % SECONDS_PER_MINUTE)
end
