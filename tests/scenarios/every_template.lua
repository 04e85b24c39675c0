-- Every shipped template but the scenes, which the other scenarios enter, stays up for some frames without an error,
-- and what a player can press on it is at least 44 units on each side.

-- These need what their makers give them before their first frame, and play where those make them: these steps in
-- the guide's scene, the consent at the launch, these cannons on a seat. Here they only wake.
local MADE_BY_OTHERS = {
  "^ui/guide/guide_boss$", "^ui/guide/guide_gold_fish_lock$", "^ui/guide/guide_hammer$", "^ui/guide/guide_my_pos$",
  "^ui/boot/privacy$", "^cannon/cannon_10[129]$", "^cannon/cannon_113$",
}
-- Tools for developers may keep their small switches.
local FOR_DEVELOPERS = "^ui/dev/"
local LEAST_TARGET = 44
local OPENING_SECONDS = 0.5 -- a window's grow and settle

local function made_by_others(name)
  for _, pattern in ipairs(MADE_BY_OTHERS) do
    if name:find(pattern) then return true end
  end
  return false
end

local function open_and_close(name)
  local object = spawn(name, UIPopup.inst.canvas)
  if made_by_others(name) then
    object.active = false
  else
    sleep(OPENING_SECONDS)
    if not name:find(FOR_DEVELOPERS) then
      local small = small_buttons(object, LEAST_TARGET)
      assert(#small == 0, "too small to press: " .. table.concat(small, ", "))
    end
  end
  UIPopup.Clear()
  sleep(0.01)
end

-- The battle has all that the lobby has, and the table besides.
login()
enter_room(28001)
wait_gone "loading"
for _, folder in ipairs { "ui/", "effect/", "cannon/", "fish/" } do
  local names = templates(folder)
  assert(#names > 0, folder)
  for _, name in ipairs(names) do
    local opened, problem = pcall(open_and_close, name)
    assert(opened, ("%s: %s"):format(name, problem))
  end
end
