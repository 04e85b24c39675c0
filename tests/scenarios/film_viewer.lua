-- The films seen, watched again from the settings: the start film plays, a tap pauses it with the play icon and the
-- bar of the seek slider and the time risen, the slider seeks, another tap plays on, and the switch button goes to
-- the boss's cut-scene. A device that has seen no film has no button.
local choose = require("lib.lobby_menu").choose

login()
tap "btnMenu"
choose "btn_music"
wait "setting"
assert(not find "setting/links/btnFilms", "no film seen, no button")
tap "setting/btnClose"
wait_gone "setting"

Prefs.SetInt(Sign.showVideoName, 1)
Prefs.SetInt("boss_cutin_seen_1526", 1)
choose "btn_music" -- the menu stays open
wait "setting/links/btnFilms"
sleep(0.3)
shot "settings"
tap "setting/links/btnFilms"
local VIEW = "film_viewer/"
wait(VIEW .. "foot/name")
assert(text(VIEW .. "foot/name") == "开场影片" and text(VIEW .. "foot/count") == "1/2")
local player = find("film_viewer"):GetComponent("MediaPlayer")
wait_until(function() return player.isPlaying and player.time > 1 end)
sleep(0.2)
shot "playing"

-- A tap pauses: the icon pops and the bar rises with the time.
tap(VIEW .. "screen/btnChange")
wait(VIEW .. "screen/pop/play")
sleep(0.6)
assert(not player.isPlaying, "paused")
assert(find(VIEW .. "screen/bar").localPosition.y > -200, "the bar has risen over the film's foot")
local paused = player.time
assert(text(VIEW .. "screen/bar/time"):match "^00:0%d / 00:06$", text(VIEW .. "screen/bar/time"))
shot "paused"
-- The slider's middle is the film's middle.
tap(VIEW .. "screen/bar/seek")
wait_until(function() return math.abs(player.time - player.length / 2) < 0.2 end)
assert(text(VIEW .. "screen/bar/time") == "00:03 / 00:06", text(VIEW .. "screen/bar/time"))
assert(not player.isPlaying, "a seek keeps the pause")
sleep(0.3)
shot "seeked"
tap(VIEW .. "screen/btnChange")
wait_gone(VIEW .. "screen/pop/play")
wait_until(function() return player.isPlaying and player.time > player.length / 2 + 0.3 end)
sleep(0.6)
assert(find(VIEW .. "screen/bar").localPosition.y < -240, "the bar hides under the film")

-- The switch button goes to the next film, which plays from its start.
tap(VIEW .. "foot/btnSwitch")
wait_until(function() return text(VIEW .. "foot/count") == "2/2" end)
assert(text(VIEW .. "foot/name") == "铁甲鲨王登场", text(VIEW .. "foot/name"))
wait_until(function() return player.isPlaying and player.time > 0.5 end)
assert(player.length < 4, "the cut-scene's three seconds")
sleep(0.5)
shot "cutin"
tap(VIEW .. "foot/btnSwitch")
wait_until(function() return text(VIEW .. "foot/count") == "1/2" end)
tap "film_viewer/btnClose"
wait_gone "film_viewer"
