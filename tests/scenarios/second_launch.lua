-- The first launch, for second_launch.2.lua.
login()
standin.set { gold = 4321 }
-- The activity centre's pictures come on their own in the lobby; once they are in, the next launch has nothing to fetch.
wait_until(function() return find("btnActivity/loading"):GetComponent("Image").fillAmount == 1 end, 30)
