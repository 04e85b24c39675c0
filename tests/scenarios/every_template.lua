-- Every shipped template but the scenes, which the other scenarios enter, opens without an error.

-- The guide's steps need the guide's own scene, in which its scenarios play them.
local function is_window(name, object)
  if name:find "^ui/guide/" then return false end
  return object:GetComponent "SortingNode" or object:GetComponent "WindowBase" or object:GetComponent "UIPopupProperty"
end

-- A window stays up for some frames. Anything else is a part that its maker fills before its first frame, so it only
-- wakes and is taken down again.
local function open_and_close(name)
  local object = spawn(name, UIPopup.inst.canvas)
  if is_window(name, object) then
    sleep(0.1)
  else
    object.active = false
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
