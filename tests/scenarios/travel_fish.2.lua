-- With the travelling fish off, the game data says so and the lobby has no button for it.
set("standin.travel_fish", "off")
login()
wait "left/viewport/content"
sleep(1)
assert(not find "btnTravelFish", "no button while the feature is off")
shot "off"
