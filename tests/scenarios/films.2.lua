-- The next launch on the same device: the start film and the iron shark's cut-scene do not come again.
set("standin.start_film", "true")
standin.robots(0)
standin.schedule("none")
wait_scene("lobby", 60)
sleep(3)
assert(Sign.showStartVideo and not find "start_video", "the start film plays once a device")

enter_room(28002)
standin.spawn "boss_1526"
assert(wait("warnings/detail"):GetComponent("Text").text == Config.Str "string_fish_1526")
assert(not find "boss_cutin", "the cut-scene plays once a device")
sleep(1.5)
assert(not find "boss_cutin")
shot "boss_again"
