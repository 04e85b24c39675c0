-- The forge by touch, from the multiple that diamonds no longer unlock: once plainly and once with raw crystals,
-- whose tick follows the option through a refill, with the bag, the wallet and the multiple equal to the server's.
standin.set { weapon = 2136, diamonds = 100, items = { [3111] = 30, [3112] = 30, [3113] = 30, [3114] = 30, [3115] = 50 } }
login()
local wallet = HandlerPlayerProperty.inst

local function settle()
  wait_until(function()
    for id = 3111, 3115 do
      if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.diamond == standin.diamonds() and wallet.gold == standin.gold()
  end, 20)
end

-- The cannon gift on sale offers itself each time the privileges are filled: on opening, and after a forge.
local function close_promotion()
  wait "weapon_promotion/btnClose"
  tap "weapon_promotion/btnClose"
  wait_gone "weapon_promotion"
end

local function forged(weapon)
  wait_until(function() return standin.player().weapon == weapon end)
  wait "forge/success/banner"
  sleep(0.6)
  shot("forged_" .. weapon)
  tap "forge/btnSkip"
  wait_gone "forge/success"
  close_promotion()
  settle()
  assert(Me.weaponId == weapon)
end

tap "btnGun"
wait "gun/tabForge"
tap "gun/tabForge"
close_promotion()
wait "forge/btnForge"
sleep(1)
sleep(0.5)
shot "forge"
assert(text "forge/curWeapon" == "10000" and text "forge/curForgeWeapon" == "15000")
assert(not find "forge/selected", "no raw crystals until asked")

tap "forge/btnForge"
sleep(0.6)
shot "forging"
forged(2137)
sleep(0.5)
assert(standin.item(3111) == 25 and standin.diamonds() == 80, "five of each crystal and twenty diamonds")
assert(text "forge/curForgeWeapon" == "20000")

-- With raw crystals the forge is certain; a refill keeps the option and its tick.
tap "forge/btnUseRawCrystal"
assert(find "forge/selected")
EventCenter.Trigger("get_gift_store", {})
sleep(0.1)
assert(find "forge/selected", "the tick follows the option")
shot "with_raw"
assert(find "forge/privilege/list", "a forge unfolds what it unlocked")
tap "forge/btnForge"
forged(2138)
assert(standin.item(3115) == 30 and standin.item(3114) == 15, "the raw crystals were spent")
assert(not find "forge/selected", "the option ends with a success")
tap "gun/btnClose"
wait_gone "gun"

-- At a table the forge's button opens the forge, which forges there.
enter_room(28002)
wait "btnForge"
sleep(1)
shot "hud_forge"
tap "btnForge"
close_promotion()
wait "gun/forge/btnForge"
sleep(0.5)
shot "at_table"
tap "forge/btnUseRawCrystal"
tap "forge/btnForge"
forged(2139)
assert(standin.item(3115) == 0 and standin.item(3114) == 0)

-- Nothing is left for the next.
tap "forge/btnForge"
wait "message_box"
assert(text "message_box/tips" == "水晶不足，是否前往商城购买水晶礼包？")
tap "message_box/btnCancel"
wait_gone "message_box"
tap "forge/btnUseRawCrystal"
wait "message_box"
assert(text "message_box/tips" == "原晶石不足")
tap "message_box/btnOk"
wait_gone "message_box"
assert(not find "forge/selected")
settle()
