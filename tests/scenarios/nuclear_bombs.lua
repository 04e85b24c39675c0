-- Both bombs from their buttons to their payouts, and one that hits nothing.
local aimed = require "lib.aimed"

aimed.sit { items = { [3110] = 2, [3126] = 1 } }
local exploded = aimed.watch "nbomb_explode"

local function drop(button)
    aimed.pick(button)
    wait "GameEffect_Nbomb_1"
    tap(80, 40)
    wait "e_hedan_super_explode"
end

for _, button in ipairs { "nbomb", "superNbomb" } do
    local gold = standin.gold()
    drop(button)
    for i, seconds in ipairs { 0.6, 1.9, 0.5, 0.6 } do
        sleep(seconds)
        shot(button .. i)
    end
    wait "gold_bigwin"
    assert(exploded.args[2] > 0 and standin.gold() == gold + exploded.args[2])
    assert(HandlerPlayerProperty.inst.gold == gold, "the wallet ran ahead of the big win")
    aimed.wait_for_wallet()
    aimed.assert_cannon_fires()
    aimed.await_fresh_sea "group_1"
end
assert(standin.item(3110) == 1 and standin.item(3126) == 0)

standin.catches "never"
drop "nbomb"
wait "message_box"
sleep(0.6)
shot "miss"
tap "btnOk"
aimed.wait_for_wallet()
aimed.assert_cannon_fires()
