-- The world boss's bar takes the place of the table's title panels: the newcomer's red packet bar goes while the boss
-- is about, and once it has gone the slot shows a panel again (the newcomer's task, which began meanwhile, first).
local earlier = { taken = 3 }
standin.set { weapon = 2134, notes = { fowfmpqft = { ["28001"] = earlier, ["28002"] = earlier } } }
standin.robots(1)
standin.schedule "none"
login()
enter_room(28003)
wait_gone "loading"
wait("newbie_reward_title", 5)
standin.world_boss()
wait "monster_title/notice"
wait_gone("newbie_reward_title", 1)
wait("monster_title/hp", 12)
assert(not find "newbie_reward_title", "the red packet's bar came back while the boss fights")
sleep(1)
shot "boss_bar"
wait_gone("monster_title", 90)
tap "monster_result/btnOk"
wait_gone "monster_result"
wait_until(function() return (find "newbie_task_title" or find "newbie_reward_title") ~= nil end, 5)
shot "bar_back"
