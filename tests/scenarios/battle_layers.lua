-- The battle's layers, back to front: the sea, its effects, the HUD, the banners, the shade, the windows, the toasts.
-- Each pair below must be drawn in that order; then the hints and the rack give way to what covers them.
local hud = require "lib.hud"
standin.schedule "waves"
standin.catches "never"
hud.sit { items = { [3106] = 3 } }
local effects = GameEffect.inst

local place = hud.place

assert(find "ui_yindao_kaipao_tishi", "a beginner is shown how to fire")
effects:BigWin(12345678, 0, 0)
standin.push("game", { action = "get_achievement_detail", ret = {
    main_id = 1, sub_id = 1, active_achievement_id = 10101, achievement_point = 5, title = "string_ach_10101",
    icon = "icon_gold" } })
hud.menu "btnSetting"
-- A notice of the HUD with a shade of its own, under the window.
spawn("ui/game_ui/forge_tip", find "View")
-- A weapon's count, such as the palm strike's, that a big win may come over.
spawn("effect/weapons/panel_1409", find "EffectRoot")
-- A weapon's timer with its aiming hint, such as the drill's, which stands over the counts and under a big win.
spawn("effect/weapons/drill_timer", find "EffectRoot")
effects:GoldFly(Game.seatId, 1113, Vec2(0, 60), 2700, 2110, false, true, 0)
MessageTip.Inst:Show("toast", 3)
-- A wing's banner, such as the one for its fury.
WingTip.Inst:Show(WingTip.furyUp)
wait "gold_fly/gold_text"
wait "wing_tip/banner"

for _, case in ipairs {
    { "coin_sky", "gold_fly/gold_text", "the catches' coins under their amounts" },
    { "gold_fly/gold_text", "ui_yindao_kaipao_tishi", "amounts under the beginners' hints" },
    { "ui_yindao_kaipao_tishi", "btnChat", "hints under the HUD's controls" },
    { "btnUpgrade", "panel_1409/plate", "the HUD under the weapons' counts" },
    { "panel_1409/plate", "drill_timer/hint", "a weapon's count under the weapons' timers" },
    { "drill_timer/hint", "gold_bigwin", "a weapon's aiming hint under the win banners" },
    { "gold_bigwin", "forge_tip/mask", "banners under a notice's shade" },
    { "btnChat", "wing_tip/banner", "the HUD under the wing's banners" },
    { "wing_tip/banner", "setting/mask", "the wing's banners under a window's shade" },
    { "forge_tip/mask", "setting/mask", "a notice of the HUD under the windows" },
    { "setting/mask", "message_tips", "windows under the toasts" },
} do
    local under, over, what = place(case[1]), place(case[2]), case[3]
    assert(under < over, ("%s: %s is drawn at %d, %s at %d"):format(what, case[1], under, case[2], over))
end
shot "stack"
wait_gone("message_tips", 5)
back()
wait_gone "setting"
assert(not find "slot1", "an achievement's notice waits while a big win counts up")
wait_gone("gold_bigwin", 12)
effects:GoldFly(Game.seatId, 1113, Vec2(0, 60), 2700, 2110, false, true, 0)
wait "gold_fly/gold_text"
assert(place "gold_fly/gold_text" < place "slot1", "amounts under an achievement notice")

-- Auto fire shoots for the player: the hint goes as at a touch, and does not come back while it runs.
tap "skill_auto"
tap "btnStart"
wait_gone("ui_yindao_kaipao_tishi", 2)
sleep(35)
assert(not find "ui_yindao_kaipao_tishi" and Game.play.isSkillAuto)
tap "skill_auto"
tap "btnStop"

-- The chat opens where the rack folds out, and folds it away, with the menu that the settings left out.
if find "btnShowMenu" then tap "btnShowMenu" end
tap "btnWeapons"
wait_until(function() return find "rack".localScale.x == 1 end, 2)
tap "btnChat"
wait_until(function() return find "rack".localScale.x == 0 end, 2)
wait_gone("drawer", 2) -- the menu, which would lie over the chat's first row
sleep(0.3)
shot "chat"
-- A big win that comes while the player types stays under the open chat.
effects:BigWin(2345678, 0, 0)
wait "gold_bigwin"
assert(place "gold_bigwin" < place "chatPanel", "the open chat under a big win's banner")
sleep(1)
shot "chat_over_win"
