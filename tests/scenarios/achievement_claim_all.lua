-- The achievements' window claims everything that its category has reached in one press: every tier that is due, paid
-- once, shown in the reward popup, the legend moved by all their points, and nothing left to claim after it.
standin.set { notes = { achievements = { counts = { catch = 1000, ["sit:28001"] = 1 } } } }
login()
local wallet = HandlerPlayerProperty.inst
tap "btnAchievementLobby/Button"
wait "achievement_main"
sleep(0.6)
local claimAll = find("btnClaimAll"):GetComponent("Button")
assert(claimAll.interactable, "nothing to claim")
assert(text "achievePro" == "0/100", text "achievePro")
shot "due"

local gold = standin.gold()
tap "btnClaimAll"
wait "reward_5"
sleep(0.8)
shot "paid"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function() return not claimAll.interactable end, 5)
local points = tonumber(text("achievePro"):match("^(%d+)/"))
assert(points > 5, "the legend moved by " .. points)
sleep(1.5)
assert(text "achievePro" == points .. "/100", "the points were counted again: " .. text "achievePro")
assert(standin.gold() > gold, "nothing was paid")
assert(wallet.gold == standin.gold(), ("the wallet shows %d, the server has %d"):format(wallet.gold, standin.gold()))
assert(standin.requests "game/get_achievement_all_reward" == 1)
assert(not find "ui_yindao_click", "the guide's hand outlived the claim")
shot "claimed"
