-- The films on a player's road: the boot film behind the first download, the lobby's start film and the first boss's
-- cut-scene, each once a device.
set("standin.start_film", "true")
standin.robots(0)
standin.schedule("none")
standin.set { weapon = 2136, gold = 500000, created = 0, notes = { newbie_task = { step = 5 } } }

wait "btnAgree"
tap "btnAgree"
local boot = wait "video":GetComponent "VideoPlayer"
-- The download is short here: the film is caught while it lasts.
wait_until(function() return boot.time > 0.4 end)
shot "boot_film"
assert(not find "title", "the film takes the still picture's place")

login()
wait "start_video/anchor/side/topUI/btn_skip"
local film = find "start_video":GetComponent "VideoPlayer"
wait_until(function() return film.isPlaying end)
sleep(2.5)
assert(not find "start_video/anchor/side/img_bg/img_loading", "the loading line goes once the film runs")
shot "start_film"
tap "start_video/anchor/side/topUI/btn_skip"
wait_gone "start_video"
assert(Prefs.GetInt(Sign.showVideoName) == 1, "a skipped film counts as seen")
sleep(1)
shot "lobby_after_film"

-- The first time that the device meets the iron shark, its cut-scene comes before its warning.
enter_room(28002)
standin.spawn "boss_1526"
local cutin = wait("boss_cutin"):GetComponent "VideoPlayer"
wait_until(function() return cutin.time > 1.5 end)
shot "boss_cutin"
assert(not find "boss_cutin/bars" and not find "warnings/detail")
tap "boss_cutin/btnFilm"
sleep(0.4)
shot "boss_cutin_bars"
tap "boss_cutin/bars/top/btn_skip"
wait_gone "boss_cutin"
assert(wait("warnings/detail"):GetComponent("Text").text == Config.Str "string_fish_1526")
assert(played "bg_boss_coming" == 1)
standin.clear_sea()

-- A boss without a film, and the iron shark once more, are only announced.
for _, track in ipairs { "boss_1505", "boss_1526" } do
    sleep(13)
    standin.spawn(track)
    wait "warnings/detail"
    assert(not find "boss_cutin")
    wait_gone "warnings/detail"
    standin.clear_sea()
end
