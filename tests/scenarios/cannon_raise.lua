-- The collectible cannons by touch, under the new cannon rules: the lobby's cannon button opens them, an owned
-- cannon is raised a level for its crystals and worn at it, a cannon that is not owned says how to get it, and a
-- raise that the crystals no longer cover is refused before it is sent. The bag, the wallet and the level end equal
-- to the server's.
set("standin.cannons", "new")
standin.set { weapon = 2136, items = { [3550] = 1, [3111] = 25, [3112] = 25, [3113] = 25, [3114] = 25 } }
login()
local wallet = HandlerPlayerProperty.inst

local function settle()
  wait_until(function()
    for id = 3111, 3114 do
      if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
        and Weapon.gunCrgId == standin.player().skin
  end, 20)
end

assert(Hall.is_new_cannon, "the server chose the new cannon screens")
tap "btnGun"
wait "equipment/cannon_100"
wait_until(function() return Config.GetCannon(100).unlocked end)
sleep(1)
shot "cannons"
assert(text "equipment/cannonName" == "黄铜炮", "the worn cannon is chosen first")
assert(text "equipment/btnEquip/Text" == "已装备")

-- A cannon that is not owned says how to get it and offers nothing to press.
tap "cannon_101"
sleep(0.3)
shot "not_owned"
assert(text "equipment/note" == "在活动和礼包中获得" and not find "equipment/btnRaise" and not find "equipment/btnEquip")

-- The owned one shows what its second level takes, and is raised.
tap "cannon_100"
sleep(0.3)
assert(text "equipment/levelText" == "1/3阶")
assert(text "material1/need" == "<color=#ffffff>25</color>/20", text "material1/need")
shot "before_raise"
tap "equipment/btnRaise"
wait_until(function() return Config.GetCannon(100).curLevel == 2 end)
settle()
sleep(0.5)
shot "raised"
assert(standin.item(3111) == 5 and Bag.GetItemCount(3111) == 5)
assert(text "equipment/levelText" == "2/3阶")
assert(text "material1/need" == "<color=#ff5a4a>5</color>/30", "the third level's price, and short")

-- Short of crystals, the raise says what is missing and asks nothing of the server.
local asked = standin.requests "game/raise_cannon"
tap "equipment/btnRaise"
wait "message_box/btnOk"
assert(text "message_box/tips" == "水晶不足，升阶需要紫水晶×25、蓝水晶×25、黄水晶×25、红水晶×25",
  text "message_box/tips")
tap "message_box/btnOk"
wait_gone "message_box"
assert(standin.requests "game/raise_cannon" == asked)

-- Worn at its new level.
tap "equipment/btnEquip"
wait_until(function() return Weapon.gunCrgId == 100 and Weapon.gunLevel == 2 end)
settle()
assert(standin.player().skin == 100 and text "equipment/btnEquip/Text" == "已装备")
assert(find "cannon_100/equipped" and not find "cannon_1/equipped", "the mark follows the worn cannon")

-- The forge has a tab of its own, which offers the cannon gift on sale as it opens.
tap "equipment/tabForge"
wait "weapon_promotion/btnClose"
tap "weapon_promotion/btnClose"
wait "equipment/forge/btnForge"
sleep(0.5)
shot "forge"
assert(not find "equipment/cannons")
tap "equipment/tabCannon"
wait "equipment/cannon_100"
assert(not find "equipment/forge")
tap "equipment/btnClose"
wait_gone "equipment"

-- At a table the menu's cannon button opens the same window, and the third level is raised there, the seat's
-- cannon with it.
standin.set { items = { [3111] = 30, [3112] = 30, [3113] = 30, [3114] = 30 } }
enter_room(28002)
tap "btnShowMenu"
tap "btnChangeWeapon"
wait "equipment/cannon_100"
sleep(0.5)
assert(text "equipment/cannonName" == "财神炮" and text "material1/need" == "<color=#ffffff>30</color>/30")
tap "equipment/btnRaise"
wait_until(function() return Config.GetCannon(100).curLevel == 3 end)
wait_until(function() return Game.players.me.cannonLevel == 3 end)
settle()
shot "raised_at_table"
assert(text "equipment/note" == "已升至最高阶" and not find "equipment/btnRaise")
assert(Weapon.gunLevel == 3 and text "equipment/btnEquip/Text" == "已装备", "worn at the level that it was raised to")
tap "equipment/btnClose"
wait_gone "equipment"
settle()
