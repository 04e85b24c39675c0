-- Wings by touch: one dressed in the lobby, taken off, dressed again and its skill switched off, with the bag,
-- the wallet and the worn wing equal to the server's after each.
standin.set { items = { [3901] = 1 } }
login()
local wallet = HandlerPlayerProperty.inst

local function settle()
  wait_until(function()
    return wallet.gold == standin.gold()
        and wallet.diamond == standin.diamonds() and Wing.dressedWingId == standin.player().wing
        and Bag.GetItemCount(3901) == standin.item(3901)
  end, 20)
end

tap "btnGun"
tap "tabWing"
wait "gun/wing_item_3901"
sleep(1)
shot "wing_tab"
assert(text "gun/btn/Text" == "装备", "an owned wing not worn is worn by the button")
assert(find "toggleSkill":GetComponent("Toggle").isOn, "its skill is on")

-- A wing that is not owned tells how to get it.
tap "wing_item_3902"
sleep(0.3)
assert(text "gun/btn/Text" == "获取" and not find "toggleSkill")
tap "gun/btn"
wait "message_box"
shot "get"
tap "message_box/btnOk"
wait_gone "message_box"

tap "wing_item_3901"
sleep(0.3)
tap "gun/btn"
wait_until(function() return Wing.dressedWingId == 3901 end)
sleep(0.3)
shot "worn"
settle()
assert(text "gun/btn/Text" == "卸下")

tap "gun/btn"
wait_until(function() return Wing.dressedWingId == 0 end)
settle()
tap "gun/btn"
wait_until(function() return Wing.dressedWingId == 3901 end)
settle()

tap "toggleSkill"
wait_until(function() return Wing.GetWingState(3901) == 1 end)
assert(not Wing.prolong and not find "toggleSkill":GetComponent("Toggle").isOn)
shot "skill_off"
settle()
sleep(1)
assert(find "gun/notice":GetComponent("Text").color.a < 0.01, "the worn notice fades away")

-- At a table the seat wears what was chosen.
tap "gun/btnClose"
wait_gone "gun"
enter_room(28001)
wait "seat1/player_battery"
assert(find "seat1/player_battery/wing/13901", "the seat wears the wing it sat down with")
tap "btnShowMenu"
tap "btnChangeWeapon"
tap "tabWing"
wait "gun/wing_item_3901"
tap "gun/btn"
wait_until(function() return Wing.dressedWingId == 0 end)
settle()
assert(not find "seat1/player_battery/wing/13901")
tap "gun/btn"
wait_until(function() return Wing.dressedWingId == 3901 end)
settle()
tap "gun/btnClose"
wait_gone "gun"
wait "seat1/player_battery/wing/13901"
sleep(0.5)
shot "seat"
