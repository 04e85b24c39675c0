-- Played by scripts/contact-sheet. Each template shows as it is written, before any code has filled it; the parts
-- among them complain of that.
local ON_A_SHEET = 16

expect_errors ""
stage()
local caption = spawn("ui/dev/caption"):FindDeep("name"):GetComponent "Text"

local names = templates "ui/"
for index, name in ipairs(names) do
  caption.text = name
  spawn(name, UIPopup.inst.canvas)
  sleep(0.6)
  add_to_sheet()
  UIPopup.Clear()
  if index % ON_A_SHEET == 0 or index == #names then print(save_sheet("sheet_" .. (index - 1) // ON_A_SHEET + 1)) end
end
