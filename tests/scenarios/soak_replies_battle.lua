-- No reply, however damaged, may crash or stall a running battle.
local hostile = require "lib.hostile"

overhear_replies()
standin.catches "always"
login()
enter_room(28001)
hold(0, 100, 4)

-- The stand-in's true figures go over whatever the replies have made of the player, so that the room admits them.
local user = Me.userId
local function return_to_table(again)
  hostile.close_windows()
  if scene() == "game" and Game.playing and not again then return end
  Me.userId = user
  standin.set { gold = 200000 }
  sleep(0.1)
  World.LoadScene "lobby"
  wait_scene "lobby"
  sleep(1)
  hostile.close_windows()
  enter_room(28001)
end

local function ids_at_table()
  local ids = { Me.userId }
  for _, fish in ipairs(BattleWorld.current and BattleWorld.current:GetFishesInScreen() or {}) do
    table.insert(ids, fish.fishId)
  end
  return ids
end

-- The true room list after the damaged ones puts back the room that one of them leaves out.
expect_errors ""
feed_hostile("room_list", 25, 18, ids_at_table())
return_to_table(true)

hostile.sweep(return_to_table, ids_at_table)
hostile.sweep_windows(return_to_table, ids_at_table)
shot "after"
