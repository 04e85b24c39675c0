-- Cannon skins by touch: one worn in the lobby, one raised a tier and worn at it, and one worn at a table, with
-- the bag, the wallet and the worn skin equal to the server's after each.
standin.set { items = { [3550] = 1, [3115] = 40 } }
login()
local wallet = HandlerPlayerProperty.inst

local function settle()
  wait_until(function()
    return Bag.GetItemCount(3115) == standin.item(3115) and wallet.gold == standin.gold()
        and wallet.diamond == standin.diamonds() and Weapon.gunCrgId == standin.player().skin
  end, 20)
end

tap "btnGun"
wait "gun/gun_item_100"
sleep(1.2)
shot "change_gun"
sleep(0.12)
shot "change_gun_net"
assert(text "gun/btn/Text" == "已装备", "the worn skin at its tier is already worn")

-- A skin that is not owned tells how to get it.
tap "gun_item_101"
sleep(0.3)
assert(text "gun/btn/Text" == "获取")
-- The tab that is shown, chosen again, builds its page afresh, on the worn skin.
local page = find "gun/changeGun"
tap "tabGun"
sleep(0.3)
assert(not IsAlive(page) and find "gun/changeGun", "a new page")
assert(text "gun/btn/Text" == "已装备")

-- The owned one is worn at its first tier.
tap "gun_item_100"
wait "tier_3"
sleep(0.3)
shot "tiers"
assert(text "gun/btn/Text" == "装备")
tap "gun/btn"
wait_until(function() return Weapon.gunCrgId == 100 end)
settle()
assert(standin.player().skin == 100 and text "gun/btn/Text" == "已装备")
assert(find "gun_item_100/equipment" and not find "gun_item_1/equipment", "the mark follows the worn skin")

-- The third tier waits for the second, which the essence pays.
tap "tier_3"
sleep(0.2)
assert(text "gun/btn/Text" == "升阶")
tap "gun/btn"
wait "message_box"
assert(text "message_box/tips" == "请先升至2阶")
tap "message_box/btnOk"
wait_gone "message_box"
tap "tier_2"
sleep(0.2)
tap "gun/btn"
wait "message_box"
tap "message_box/btnOk"
wait_gone "message_box"
settle()
assert(standin.item(3115) == 10 and Weapon.GetWeaponCrg(100).curLevel == 2, "one tier is paid once")
-- The worn skin is worn at its new tier, and may go back to a lower one.
assert(text "gun/btn/Text" == "已装备" and Weapon.gunLevel == 2 and standin.player().notes.worn_tier == 2)
tap "tier_1"
sleep(0.2)
assert(text "gun/btn/Text" == "装备")
tap "gun/btn"
wait_until(function() return Weapon.gunLevel == 1 end)
settle()
assert(standin.player().notes.worn_tier == 1)
-- Nothing is left for the third tier.
tap "tier_3"
sleep(0.2)
tap "gun/btn"
wait "message_box"
assert(text "message_box/tips" == "升阶需要水晶精华×60", text "message_box/tips")
shot "short_of_essence"
tap "message_box/btnOk"
wait_gone "message_box"
tap "gun/btnClose"
wait_gone "gun"

-- At a table the seat wears what was chosen, and everyone there is told.
enter_room(28001)
wait "seat1/player_battery"
assert(standin.player().skin == 100)
tap "btnShowMenu"
tap "btnChangeWeapon"
wait "gun/gun_item_1"
sleep(0.5)
shot "at_table"
tap "gun_item_1"
sleep(0.2)
tap "gun/btn"
wait_until(function() return Weapon.gunCrgId == 1 end)
settle()
assert(standin.player().skin == 1)
tap "gun/btnClose"
wait_gone "gun"
sleep(0.5)
shot "seat"
