-- The travelling fish from the lobby's left column: one trip on dried shrimp lights its stars and pays its gold, ten
-- trips list what each met, the one pearl of the day makes a trip of five stars that the house hears of, and a second is refused for want of food, the album
-- keeps each place met and the other players' trips are there to envy. The wallet ends as the server has it.
local dock_column = require "lib.dock_column"
local store = require "lib.store"
local sizes = require "lib.sizes"

local function count(food) return text(("travel_fish/foods/food%d/count"):format(food)) end

-- One trip, ten, and the pearl's trip of five stars.
set("standin.travel_fish_stars", "2,1,1,2,3,1,1,4,2,1,3,5")
login()
dock_column.reveal "btnTravelFish"
tap "btnTravelFish"
wait "travel_fish/btnOne"
sleep(0.6)
shot "home"
assert(count(1) == "×12" and count(2) == "×4" and count(3) == "×1", "the day's pantry")
assert(find "travel_fish/foods/food1/chosen", "the plainest food is chosen")
assert(find "travel_fish/btnOthers", "the others' trips are shown")

local gold = standin.gold()
tap "travel_fish/btnOne"
wait_until(function() return count(1) == "×11" end)
-- The first trip that the device sees set out plays the fish's departure; a tap on the film brings the skip button,
-- and the trip's gold waits for the film's end.
local film = wait "travel_fish_film":GetComponent("VideoPlayer")
wait_until(function() return film.isPlaying and film.time > 0.8 end)
assert(not find "reward" and not find "reward_5", "the gold waits for the film")
tap "travel_fish_film/btnFilm"
wait "travel_fish_film/bars/top/btn_skip"
sleep(0.3)
shot "film"
tap "travel_fish_film/bars/top/btn_skip"
wait_gone "travel_fish_film"
assert(find "travel_fish/scene/traveller", "the fish is on its trip")
sleep(1)
shot "one"
store.collect()
store.settle()
assert(standin.gold() - gold == 1500, "a trip of two stars on the reef pays its gold")

gold = standin.gold()
tap "travel_fish/btnTen"
wait "travel_fish_trips/trips/viewport/content/trip10"
assert(not find "travel_fish_film", "the departure's film plays once")
assert(not find "travel_fish_trips/trips/viewport/content/trip11", "ten trips, ten rows")
assert(count(1) == "×1")
sleep(1.4)
store.collect()
store.settle()
sleep(0.3)
shot "ten"
assert(text "travel_fish_trips/total":find(Utils.FormatNumber(standin.gold() - gold), 1, true),
    "the total is what the ten paid")
tap "travel_fish_trips/btnClose"
wait_gone "travel_fish_trips"

tap "travel_fish/foods/food3"
wait "travel_fish/foods/food3/chosen"
tap "travel_fish/btnOne"
wait_until(function() return count(3) == "×0" end)
-- The highest star is announced to the house, the traveller too.
wait_until(function() return (text "message_tips" or ""):find("渔友10001的小鱼", 1, true) ~= nil end)
wait "travel_fish/scene/maxStar"
sleep(0.3)
shot "max_star"
store.collect()
store.settle()
gold = standin.gold()
wait_gone("message_tips", 6)
tap "travel_fish/btnOne"
wait_until(function() return text "message_tips" == "食物不够了，明天再来领新的食物吧" end)
assert(standin.gold() == gold and count(3) == "×0", "a trip without its food pays nothing")
sleep(0.3)
shot "refused"
wait_gone("message_tips", 6)

tap "travel_fish/btnAlbum"
wait "travel_fish_album/entries/viewport/content/entry1"
assert(text "travel_fish_album/count":find("已收集", 1, true))
sleep(0.4)
shot "album"
tap "travel_fish_album/btnClose"
wait_gone "travel_fish_album"

tap "travel_fish/btnOthers"
wait "travel_fish_others/trips/viewport/content/trip5"
assert(text "travel_fish_others/trip1/who" == "海底寻宝人")
sleep(0.4)
shot "others"
tap "travel_fish_others/btnClose"
wait_gone "travel_fish_others"

sizes.shots "sizes"
tap "travel_fish/btnClose"
wait_gone "travel_fish"
store.settle()
assert(Me.gold == standin.gold(), "the wallet is the server's")
