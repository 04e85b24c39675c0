-- The shark hunt from the lobby's button: the day's free torpedoes, torpedoes bought with conches, a hit of one,
-- a ten-fold hit refused for too few, the two rankings and yesterday's list; then a torpedo caught at a table, whose
-- notice leads back to the hunt, and a hit with it. The wallet follows the stand-in throughout.
local sitting = require "lib.sitting"
local sizes = require "lib.sizes"
local wallet = HandlerPlayerProperty.inst
local CONCHES, TORPEDO, FREE_TORPEDO = 104, 3122, 3725

local function settled()
    return Bag.GetItemCount(TORPEDO) == standin.item(TORPEDO) and Bag.GetItemCount(FREE_TORPEDO) == standin.item(FREE_TORPEDO)
        and wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() and wallet.conch == standin.item(CONCHES)
end
local function held() return standin.item(TORPEDO) + standin.item(FREE_TORPEDO) end

-- Fires and waits for the shark's show and its rewards; gives the gold that the stand-in paid.
local function hit(button)
    local gold = standin.gold()
    local hits = standin.requests "game/hitNian"
    tap(button)
    wait_until(function() return standin.requests "game/hitNian" == hits + 1 end)
    sleep(0.75)
    shot(button .. "_impact")
    assert(not find("btnHit1"):GetComponent("Button").interactable, "the buttons wait for the show")
    assert(not find("activity_centre/btnClose"):GetComponent("Button").interactable, "the centre waits for the show")
    wait("reward_5", 6)
    sleep(0.6)
    shot(button .. "_paid")
    tap "reward_5/btnClose"
    wait_gone "reward_5"
    wait_until(settled)
    assert(find("btnHit1"):GetComponent("Button").interactable, "the buttons come back")
    return standin.gold() - gold
end

standin.set { conches = 1000, weapon = 2114 }
standin.robots(0)
standin.catches("always")
standin.schedule("waves")
login()
wait "btnShark"
tap "btnShark"
wait "hunt_shark"
wait "tab1"
wait_until(function() return text "hp/Text" == "3000000/3000000" and text "date" ~= "" end)
sleep(0.8)
shot "main"
-- The prizes' pictures come from the content network.
wait_until(function() return standin.requests "vx3/web/pictures/" >= 1 end, 5)

-- Without torpedoes a hit is the way to get some.
local hits = standin.requests "game/hitNian"
tap "btnHit1"
wait "get_torpedo"
assert(standin.requests "game/hitNian" == hits)
sleep(0.5)
shot "get_torpedo"
tap "get_torpedo/btnGet"
-- The claim's torpedoes show in the counts, and the window stays for a purchase.
wait_until(function() return held() == 3 and text "torpedoes/count" == "3" end)
sleep(0.6)
shot "free_torpedoes"
assert(find "get_torpedo" and not find "reward_5", "the claim opens no reward popup")
local claims = standin.requests "game/getFirecracker"
tap "get_torpedo/btnGet"
wait_until(function() return standin.requests "game/getFirecracker" == claims + 1 end)
wait "message_tips"
sleep(0.5)
assert(held() == 3 and not find "reward_5", "the free torpedoes come once a day")

-- The counter stays within 1 to 999, at 60 conches a torpedo.
tap "get_torpedo/btnSub10"
assert(text "get_torpedo/well/count" == "1" and text "get_torpedo/price" == "60")
assert(not find("get_torpedo/btnSub"):GetComponent("Button").interactable)
tap "get_torpedo/btnAdd"
assert(text "get_torpedo/price" == "120")
tap "get_torpedo/btnBuy"
wait "message_box/btnOk"
tap "message_box/btnOk"
wait_gone "get_torpedo"
wait "reward_5"
tap "reward_5/btnClose"
wait_gone "reward_5"
wait_until(function() return settled() and text "torpedoes/count" == "5" end)
assert(standin.item(CONCHES) == 1000 - 120 and standin.item(TORPEDO) == 2)

local won = hit "btnHit1"
assert(won >= 3000 and won <= 9000 + 100000, "a torpedo pays what the stand-in drew")
assert(held() == 4 and text "torpedoes/count" == "4")
assert(text "hp/Text" ~= "3000000/3000000", "the shark has taken the hit")
shot "after_hit"

hits = standin.requests "game/hitNian"
tap "btnHit10"
wait "get_torpedo"
sleep(0.3)
assert(standin.requests "game/hitNian" == hits, "ten need ten torpedoes")
tap "get_torpedo/btnClose"
wait_gone "get_torpedo"

-- A hit that the server refuses leaves the buttons working.
standin.set { items = { [FREE_TORPEDO] = 0, [TORPEDO] = 0 } }
wait_until(function() return text "torpedoes/count" == "0" end)
ActivityHuntShark.torpedo = 1  -- as a client that has not yet heard of the change
hits = standin.requests "game/hitNian"
tap "btnHit1"
wait_until(function() return standin.requests "game/hitNian" == hits + 1 end)
wait_until(function() return find("btnHit1"):GetComponent("Button").interactable end)
standin.set { items = { [TORPEDO] = 4 } }
NetSender.SendFishMsg("game", "enterCNYDefend")
wait_until(function() return text "torpedoes/count" == "4" end)

tap "tabHero"
wait "tab2"
wait_until(function() return find "hero_item" ~= nil end)
sleep(0.5)
shot "heroes"
tap "tabHurt"
wait "tab3"
wait_until(function() return find "hurt_item" ~= nil end)
sleep(0.5)
shot "hits"
assert(#find("tab3/list/viewport/content").children == 6, "six rows of the day")
tap "btnYesterday"
wait "yesterday"
sleep(0.5)
shot "yesterday"
tap "yesterday/btnClose"
wait_gone "yesterday"
tap "tabShark"
wait "tab1"
sizes.shots "main"
sleep(0.5)

-- At a table a golden fish, a weapon fish or a boss drops a torpedo; its notice leads back to the hunt.
tap "activity_centre/btnClose"
wait_gone "activity_centre"
set("standin.torpedo_chance", "1")
enter_room(28001)
standin.set { level = 100 }  -- no level gained covers the notice
sleep(1.5)
local before = standin.item(TORPEDO)
wait_until(function()
    sitting.hunt(1)
    return find "drop_torpedo" ~= nil
end, 120)
set("standin.torpedo_chance", "0")
standin.catches("never")
sleep(0.4)
shot "drop_torpedo"
assert(standin.item(TORPEDO) > before, "the torpedo is the stand-in's")
tap "drop_torpedo/btnOK"
wait "hunt_shark"
wait "tab1"
-- Torpedoes caught by the bullets that were still on their way have notices of their own.
for _ = 1, 6 do
    sleep(0.5)
    if find "drop_torpedo/btnCancel" then tap "drop_torpedo/btnCancel" end
end
wait_until(function() return text "torpedoes/count" == tostring(held()) end)
sleep(0.5)
shot "hunt_in_battle"
hit "btnHit1"
sitting.settle()
wait_until(settled)
