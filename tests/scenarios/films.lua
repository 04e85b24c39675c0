-- The films on a player's road: the boot film behind the first download, and the lobby's start film, once a device.
set("standin.start_film", "true")
standin.set { weapon = 2136, gold = 500000 }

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
