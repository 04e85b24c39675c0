-- Under the cannon rules that lock features by multiple, the achievements open at the table when the cannon reaches
-- their multiple: the opening plays and the entry button lands on the table's bar.
standin.robots(0)
standin.set { weapon = 2109, diamonds = 100000, level = 12 }
login()
Me.GunUpVersion = "v2"
enter_room(28001)
wait "skill_lock"
wait_gone "loading"
assert(not find "btnAchievement/Button")
NetSender.SendTableMsg("table_call2", "gup", {}) -- what the upgrade offer sends
wait_until(function() return Me.weaponId == 2110 end, 5)
wait("achievement_unlock", 2)
sleep(1)
shot "opening"
wait_gone("achievement_unlock", 5)
wait("btnAchievement/Button", 2)
shot "landed"
