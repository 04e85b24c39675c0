-- Three levels gained by one catch open three windows in turn; a second tap on a window that is going collects
-- nothing more, and each window credits its diamonds and skills.
local aimed = require "lib.aimed"

standin.set { level = 1, exp = 1000, weapon = 2101 }
standin.robots(0)
standin.catches "always"
standin.schedule "waves"
login()
enter_room(28001)
wait_gone "loading"
local locks = standin.item(3101)

tap(0, 60)
wait("level_up/btnGet", 20)
sleep(0.8)
assert(text "level_up/textLevel" == "2" and text "level_up/reward2/count" == "2")
shot "level_up"

local first = find("level_up"):GetComponent("LevelUp")
first:OnBtnGet()
first:OnBtnGet()
sleep(0.6)
assert(text "level_up/textLevel" == "3", "one window at a time")
tap "level_up/btnGet"
sleep(0.6)
assert(text "level_up/textLevel" == "4")
tap "level_up/btnGet"
sleep(0.2)
shot "collected"
wait_gone "level_up"
assert(standin.player().level == 4 and standin.item(3101) == locks + 6)
aimed.wait_for_wallet()
assert(HandlerPlayerProperty.inst:GetItemCount(3101) == standin.item(3101))

-- A level-up that names neither skill shows them as none, and credits nothing that the server did not pay.
standin.push("lvup", { userId = Me.userId, uLv = 5, gain = { chip = 0, dmd = 0 } })
wait "level_up/btnGet"
sleep(0.6)
assert(text "level_up/reward2/count" == "0" and text "level_up/reward3/count" == "0")
tap "level_up/btnGet"
wait_gone "level_up"
aimed.wait_for_wallet()
assert(HandlerPlayerProperty.inst:GetItemCount(3101) == standin.item(3101))
