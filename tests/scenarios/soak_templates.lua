-- No template, however damaged, may crash or stall a running battle, and the sound one opens afterwards.
login()
enter_room(28001)
wait_gone "loading"
expect_errors ""

local function open_for_a_moment(name, round)
  local opened, object = pcall(spawn_damaged, name, round, UIPopup.inst.canvas)
  sleep(0.05)
  if opened and IsAlive(object) then object.active = false end
  UIPopup.Clear()
  sleep(0.01)
end

for _, folder in ipairs { "ui/", "effect/", "cannon/", "fish/" } do
  for _, name in ipairs(templates(folder)) do
    if not name:find "^ui/guide/" then
      for round = 1, rounds(1, 150) do open_for_a_moment(name, round) end
      local opened, problem = pcall(spawn, name, UIPopup.inst.canvas)
      assert(opened, ("%s after its damaged copies: %s"):format(name, problem))
      UIPopup.Clear()
    end
  end
end
