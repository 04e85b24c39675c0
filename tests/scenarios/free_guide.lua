-- A new player's first real table: the hints for firing, and the docks that open as the shots add up.
local Guide = require "lib.guide"

Guide.loginAsNewcomer()
wait("btnSkip", 30)
tap "btnSkip"
sleep(0.3)
shot "skip"
tap "btnEnd"
Guide.waitForTable()
-- Closing the online gift unlocks the red packets: their unlock takes the middle of the sea and the touches, and
-- the hints to fire wait until it has flown.
wait("online_gift", 10)
tap "online_gift/btnClose"
wait_gone "online_gift"
wait "item_collect"
sleep(1)
assert(not find "ui_yindao_kaipao_tishi" and not find "ui_yindao_click", "the hints stand aside for the unlock")
shot "unlock_over_hint"
wait_gone("item_collect", 8)
wait("ui_yindao_click", 1)
assert(Game.isNewbiePlayer and find "ui_yindao_position01" and find "ui_yindao_kaipao_tishi")
shot "fire_hint"
-- The weapons' rack folds out where the seat's marker stands: whoever opens it has found the seat.
tap "btnWeapons"
wait_gone("ui_yindao_position01", 1)
sleep(0.3)
shot "rack"
tap "btnWeapons"

local opened = {}
EventCenter.Listen("evt_show_free_guide", function(args) opened[args[1]] = Game.fireCount end)
assert(not FreeGuideMgr.IsUnlockGameModule "DockFreeAutoFire")
hold(0, 100, 8)
assert(not find "ui_yindao_position01" and not find "ui_yindao_click")
assert(opened.DockFreeAutoFire == 30 and FreeGuideMgr.IsUnlockGameModule "DockFreeAutoFire")
shot "unlock"

sleep(25)
assert(not find "ui_yindao_click")
wait "ui_yindao_click"
-- An unlock takes the middle of the screen and the touches: the hint to fire waits until it has flown.
GameEffectItemCollect.Unlock(find "View", "lucky", Vec2(0, 0))
sleep(0.1)
assert(not find "ui_yindao_kaipao_tishi" and not find "ui_yindao_click", "the hints stand aside for the unlock")
wait("ui_yindao_kaipao_tishi", 8)

local function hint() EventCenter.Trigger("evt_show_free_guide_hint", { "LockSkill", 20, find "View", find("skill_lock").position, 1, 70, 5.0 }) end
hint()
wait "free_guide_hint"
sleep(0.3)
shot "hint"
EventCenter.Trigger("evt_hide_free_guide_hint", { "LockSkill" })
wait_gone("free_guide_hint", 0.1)
hint()
wait_gone("free_guide_hint", 5.1)

-- The season's button, the last that shots open, comes with its unlock and then shows itself.
Game.fireCount = 399
-- A level gained on the way stands in front of the sea until it is collected.
if find "level_up/btnGet" then
    tap "level_up/btnGet"
    wait_gone "level_up"
end
hold(0, 100, 1)
assert(opened.DockFreeSeason == 400)
wait "btnSeason"
assert(not find "btnSeason/saijibuji_eff", "the button waits for its unlock")
sleep(1)
shot "season_unlock"
wait_until(function() return find("btnSeason"):GetComponent("Button").enabled end, 8)
-- It opens the season's own window.
tap "btnSeason"
wait("season_main/btnDraw", 10)
sleep(0.6)
shot "season_window"
tap "season_main/btnClose"
wait_gone "season_main"
