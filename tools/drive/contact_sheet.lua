-- Played by scripts/contact-sheet. Each window shows as its template has it, before any code has filled it.
local ON_A_SHEET = 16

stage()
standin.connect()
wait_until(function() return Me.gold > 0 end)
World.Create("kept", UIPopup.inst.canvas)  -- Clear spares the first child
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
