-- The lobby's side columns hold four buttons at a time and scroll for the rest.
local dock_column = {}

local ROW = 84 -- the columns' cell height, in design units

--- Scrolls the column ("left" or "right") a row at a time until the button lies within it.
function dock_column.reveal(button, column)
  column = column or "left"
  local viewport = find(column .. "/viewport")
  local rows = find(column .. "/viewport/content").children
  -- Positions are in world units; two rows apart give the scale.
  local perUnit = #rows > 1 and ROW / math.abs(rows[1].position.y - rows[2].position.y) or 1
  for _ = 1, 10 do
    local offset = (find(button).position.y - viewport.position.y) * perUnit
    if math.abs(offset) < viewport.size.y / 2 - ROW / 4 then return end
    tap(column .. (offset < 0 and "/arrowDown" or "/arrowUp"))
    sleep(0.6)
  end
  error(button .. " stays out of the " .. column .. " column", 2)
end

return dock_column
