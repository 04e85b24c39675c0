-- Amounts as the game writes them in small cells.
local amounts = {}

local WAN = 10000

-- In 万 when the amount is a whole number of them ("12万"), else in full ("12,500").
function amounts.Cell(count)
    if count >= WAN and count % WAN == 0 then return Utils.GetGainNumberStringWithWan(count) end
    return Utils.FormatNumber(count)
end

return amounts
