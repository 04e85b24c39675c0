-- Nothing is fetched before the player has agreed, and refusing ends the game.
wait "btnAgree"
sleep(1)
shot "consent"
tap "btnPrivacy"
wait "privacyTitle"
sleep(1)
shot "policy"
back()
wait_gone "privacyView"
assert(not find "GameLauncher")
tap "btnDisagree"
assert(quit_requested())
