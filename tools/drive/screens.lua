-- Played by scripts/contact-sheet: the screens that a player meets first, onto one sheet, in this order. The consent,
-- the login, the lobby, its menu, a table with its HUD, the table's menu, and its weapons.
local function take() sleep(1) add_to_sheet() end

wait "btnAgree"
take()
tap "btnAgree"
wait "btnGuest"
take()
login()
sleep(2)
take()
tap "btnMenu"
take()
back()
enter_room(28001)
wait "skill_lock"
wait_gone "loading"
hold(100, 100, 3)
take()
tap "btnShowMenu"
take()
tap "btnWeapons"
take()
print(save_sheet "screens")
