-- A wounded shark looks it, and the torpedo that brings it down pays its bounty; another shark takes its place.
local wallet = HandlerPlayerProperty.inst

standin.set { notes = { shark_hunt = { hp = 15000 } } }
login()
tap "btnShark"
wait "tab1"
wait_until(function() return text "hp/Text" == "15000/3000000" end)
sleep(1)
shot "wounded"
assert(find "shark/scar", "a shark below half its hit points shows its wounds")

tap "btnGet"
wait "get_torpedo"
tap "get_torpedo/btnGet"
wait_until(function() return text "torpedoes/count" == "3" end)
tap "get_torpedo/btnClose"
wait_gone "get_torpedo"
local diamonds, gold = standin.diamonds(), standin.gold()
tap "btnHit1"
sleep(0.75)
shot "falling"
wait("reward_5", 6)
sleep(0.6)
shot "bounty"
assert(standin.diamonds() >= diamonds + 200 and standin.gold() >= gold + 100000 + 3000, "the fallen shark's bounty")
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function()
    local hp = ActivityHuntShark.currHp
    return hp > 3000000 - 60000 and hp < 3000000 and ActivityHuntShark.fullHp == 3000000
end)
sleep(1)
shot "new_shark"
assert(not find "shark/scar", "the new shark is whole")
wait_until(function() return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() end)
