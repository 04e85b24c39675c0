-- Played by scripts/contact-sheet. Each template shows as a player at a table meets it before its opener has filled
-- it: the player's own state is there, the sea and the HUD are hidden behind it. Under each sheet's name come the
-- buttons and texts of its templates that are too small.
local ON_A_SHEET = 16
local LEAST_TARGET, LEAST_LETTERS = 44, 14

-- These need what their makers give them before their first frame, and play where those make them: these steps in
-- the guide's scene, the newcomer's task beside its dock, which has one to show, the consent at the launch (the first
-- of the screens' sheet). Here they only wake, on an empty tile.
local MADE_BY_OTHERS = {
  "^ui/guide/guide_boss$", "^ui/guide/guide_gold_fish_lock$", "^ui/guide/guide_hammer$", "^ui/guide/guide_my_pos$",
  "^ui/dock/btnFreeNewbieTask$", "^ui/boot/privacy$",
}

local function made_by_others(name)
  for _, pattern in ipairs(MADE_BY_OTHERS) do
    if name:find(pattern) then return true end
  end
  return false
end

login()
enter_room(28001)
wait_gone "loading"
find("Root3D").active = false
find("main_canvas").active = false
local caption = spawn("ui/dev/caption"):FindDeep("name"):GetComponent "Text"

local names = templates "ui/"
local small = {}
for index, name in ipairs(names) do
  caption.text = made_by_others(name) and name .. " (where its maker shows it)" or name
  local object = spawn(name, UIPopup.inst.canvas)
  if made_by_others(name) then object.active = false end
  sleep(0.6)
  add_to_sheet()
  for _, found in ipairs(small_buttons(object, LEAST_TARGET)) do table.insert(small, name .. ": button " .. found) end
  for _, found in ipairs(small_texts(object, LEAST_LETTERS)) do table.insert(small, name .. ": text " .. found) end
  UIPopup.Clear()
  sleep(0.01) -- what was not a window goes at the frame's end
  if index % ON_A_SHEET == 0 or index == #names then
    print(save_sheet("sheet_" .. (index - 1) // ON_A_SHEET + 1))
    for _, line in ipairs(small) do print("  " .. line) end
    small = {}
  end
end
