-- Every shelf of the shop, opened by touch from the lobby.
standin.set { conches = 500 }
login()
tap "gold/btnAdd"
wait "shop"
sleep(1)
shot "gift"
tap "tabGold"
sleep(0.5)
shot "gold"
tap "tabDiamond"
sleep(0.5)
shot "diamond"
tap "tabConch"
sleep(0.5)
shot "conch"
