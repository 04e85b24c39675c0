-- The achievements' window from the lobby: it opens on the first category, a claim pays once and moves the legend,
-- the last of a chain stays listed as claimed, and the back key closes the window for good. A hand shows the first
-- claim.
standin.set{notes = {achievements = {counts = {catch = 100, ["sit:28001"] = 1}}}}
login()
local wallet = HandlerPlayerProperty.inst

local function open_window()
    tap("btnAchievementLobby/Button")
    wait("achievement_main")
    sleep(0.6)
end

open_window()
assert(Achievement.main_id == 1 and Achievement.sub_id == 1, "not on the first category")
assert(text("row/name") == "初试身手", text("row/name"))
assert(text("achievePro") == "0/100")
assert(find("row1") == nil, "the first sub-category has one chain")
-- Gold's tip names the currency twice; the row gives its points and its amount as plain numbers.
local tip = find("row/reward"):GetComponent("ActivityTipsPointer")
assert(tip.title == "金币" and tip.desc == "金币", tip.title .. " / " .. tip.desc)
assert(text("row/points/value") == "5" and text("row/reward/count") == "2000",
    text("row/points/value") .. " " .. text("row/reward/count"))
shot("opened")

-- Unfolding the only row neither scrolls to nowhere nor breaks the list.
tap("row/name")
wait("row/detail")
tap("row/name")
wait_gone("row/detail")

-- A claim: the reward flies, the points reach the header, and the next tier takes the row's place. Until then a hand
-- points at the claim that is due.
assert(find("row/btn/ui_yindao_click"), "no hand on the due claim")
shot("guided")
local gold = standin.gold()
tap("row/btn")
sleep(0.3)
shot("claiming")
wait_until(function() return text("achievePro") == "5/100" end, 5)
sleep(1.5)
assert(text("achievePro") == "5/100", "points counted twice: " .. text("achievePro"))
assert(standin.gold() == gold + 2000, "the claim paid " .. standin.gold() - gold)
assert(wallet.gold == standin.gold(), ("the wallet shows %d, the server has %d"):format(wallet.gold, standin.gold()))
assert(text("row/name") == "渔场新秀", text("row/name"))
assert(not find("ui_yindao_click"), "the hand outlived the first claim")
shot("claimed")

-- The last tier of a chain: nothing replaces it, and the list still shows it as claimed.
tap("mainRow2")
wait_until(function() return Achievement.main_id == 3 and find("row4") ~= nil end)
sleep(0.5)
assert(text("row/name") == "珊瑚浅湾", text("row/name"))
tap("row/btn")
wait_until(function() return find("row4/stamp") ~= nil end, 5)
assert(text("row4/name") == "珊瑚浅湾" and find("row/btn") ~= nil)
sleep(2)
assert(text("achievePro") == "10/100", text("achievePro"))
shot("chain_end")
assert(wallet.gold == standin.gold())

-- Unfolding a row makes room for its panel under it; folding closes the rows up again.
tap("row1/name")
wait("row1/detail")
sleep(0.5)
assert(find("row2").anchoredPosition.y == -98 * 2 - 156, find("row2").anchoredPosition.y)
assert(find("detailList/viewport/content").size.y == 98 * 6 + 156)
shot("unfolded")
tap("row1/name")
wait_gone("row1/detail")
assert(find("row2").anchoredPosition.y == -98 * 2)

-- A tooltip that does not hide by itself stays up through the press that opened it, and goes at the next.
EventCenter.Trigger("activity_tips_show", {Vec3(0, 0, 0), "珊瑚勋章", "成就点数达到100点的传说大奖", false})
wait("tips/view")
shot("tooltip")
tap(0, -200)
wait_gone("tips/view")

-- Rules.
tap("btnRules")
wait("achievement_rules")
sleep(0.6)
shot("rules")
tap("achievement_rules/btnOk")
wait_gone("achievement_rules")

-- The back key closes it, and the button opens it again.
back()
wait_gone("achievement_main")
open_window()
assert(Achievement.main_id == 1)
tap("achievement_main/btnClose")
wait_gone("achievement_main")

-- A legend and an achievement with nothing to reach show empty bars, not broken ones. The reply names no active
-- sub-category, and the window still lists the first.
standin.push("game", {action = "get_achievement_info_new", ret = {
    main_id = 1,
    legend = {"90001", 0, 0, 0, 0, "icon_legend_1", 0, 0, "", 1, 3554, 0},
    main_list = {{name = "string_achievement_main_1", main_id = 1}},
    sub_list = {{name = "string_ach_sub_hunter", sub_id = 1, main_id = 1}},
    achievement_list = {{"10101", 5, 0, 0, 0, "icon_gold", 0, 0, "", 2000, 101, 1}}}})
wait("achievement_main")
sleep(0.6)
assert(text("achievePro") == "0/0" and text("row/progress/text") == "0/0")
local fill = find("row/progress/fill"):GetComponent("Image").fillAmount
assert(fill == 0, "the bar is filled to " .. tostring(fill))
assert(find("bar/clip/end/mask").localPosition.x == 0)
shot("nothing_to_reach")
back()
wait_gone("achievement_main")

-- Data that the module asks to rebuild the detail list with: a long list is built a few rows a frame.
open_window()
local rows = {}
for i = 1, 45 do rows[i] = {"10101", 5, 0, i, 45, "icon_gold", 0, 0, "", 2000, 101, 1} end
Achievement.listType = 2
standin.push("game", {action = "get_achievement_info_new", ret = {main_id = 1, active_sub_id = 1,
    main_list = {{name = "string_achievement_main_1", main_id = 1}}, achievement_list = rows}})
local function built() return #find("detailList/viewport/content").children end
wait_until(function() return built() > 1 end)
assert(built() < 45, "built all at once")
wait_until(function() return built() == 45 end)
Achievement.listType = 0
back()
wait_gone("achievement_main")

-- A category that its own reply does not list opens no sub-categories, and leaves the rows where they are.
standin.push("game", {action = "get_achievement_info_new", ret = {
    main_id = 9,
    main_list = {{name = "string_achievement_main_1", main_id = 1}, {name = "string_achievement_main_2", main_id = 2}},
    sub_list = {{name = "string_ach_sub_hunter", sub_id = 1, main_id = 9}}}})
wait("achievement_main")
sleep(0.6)
assert(find("subRow") == nil and find("mainRow1").anchoredPosition.y == -73)
assert(find("empty"), "an empty list says why")
shot("unlisted")
back()
wait_gone("achievement_main")

-- The feature's opening: the announcement shrinks into the corner and hands over to the button.
local shown = 0
EventCenter.Listen("show_achievement_btn", function() shown = shown + 1 end)
standin.push("game", {action = "achievement_open"})
wait("achievement_unlock")
sleep(1)
shot("opening")
wait_gone("achievement_unlock", 5)
assert(shown == 1 and Achievement.isShowAchievement)
wait("btnAchievementLobby/Button")
