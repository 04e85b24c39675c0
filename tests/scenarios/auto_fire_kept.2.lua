-- The next launch shows the auto-fire choices that the player left, and the plan uses them.
wait_scene("lobby", 60)
enter_room(28001)
wait "skill_lock"
wait_gone "loading"
tap "skill_auto"
wait "auto_fire"
sleep(0.3)
shot "kept"
local shown = {}
for _, flag in ipairs { "IsLock", "IsFury", "Auto", "GoldFish", "Boss" } do
    shown[flag] = wait("auto_fire/" .. flag):GetComponent("Toggle").isOn
    assert(shown[flag] == AutoFire[flag], flag .. " is shown otherwise than it is used")
end
assert(shown.IsFury and shown.Boss and not shown.IsLock and not shown.Auto and not shown.GoldFish)
