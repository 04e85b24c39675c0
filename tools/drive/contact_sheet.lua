-- Played by scripts/contact-sheet. Each template shows as it is written, before any code has filled it; the parts
-- among them complain of that. Under each sheet's name come the buttons and texts of its templates that are too small.
local ON_A_SHEET = 16
local LEAST_TARGET, LEAST_LETTERS = 44, 14

expect_errors ""
stage()
local caption = spawn("ui/dev/caption"):FindDeep("name"):GetComponent "Text"

local names = templates "ui/"
local small = {}
for index, name in ipairs(names) do
  caption.text = name
  local object = spawn(name, UIPopup.inst.canvas)
  sleep(0.6)
  add_to_sheet()
  for _, found in ipairs(small_buttons(object, LEAST_TARGET)) do table.insert(small, name .. ": button " .. found) end
  for _, found in ipairs(small_texts(object, LEAST_LETTERS)) do table.insert(small, name .. ": text " .. found) end
  UIPopup.Clear()
  if index % ON_A_SHEET == 0 or index == #names then
    print(save_sheet("sheet_" .. (index - 1) // ON_A_SHEET + 1))
    for _, line in ipairs(small) do print("  " .. line) end
    small = {}
  end
end
