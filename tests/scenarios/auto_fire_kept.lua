-- The auto-fire window's choices, made at a table: auto_fire_kept.2.lua finds them after a relaunch.
local hud = require "lib.hud"
hud.sit()

tap "skill_auto"
tap "IsFury"
tap "Boss"
assert(AutoFire.IsFury and AutoFire.Boss and not AutoFire.Auto and not AutoFire.IsLock)
tap "auto_fire/btnClose"
wait_gone "auto_fire"
