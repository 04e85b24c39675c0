-- The travelling fish, which the program leaves to the module: whether it shows, from the fish game's data; the pantry;
-- the trips, once or ten at a time; the album; the other players' trips; and the announcements of the best trips.
local service = require("frame.scope"):New()
local Films = require "services.films"

local DONE = 0
local FISH_GAME = 28
-- What a refused trip says, by its code.
local REFUSALS = {
    [1] = "string_travel_fish_no_food",
    [2] = "string_travel_fish_closed",
}
service.TEN = 10
service.STARS = 5
-- How long a window tells what a trip met before its gold comes.
service.REVEAL_SECONDS = 1.2
-- The foods, in the order that the pantry shows them, plainest first, with their sprites.
service.FOODS = {
    { name = "小虾干", sprite = "food_shrimp" },
    { name = "海藻饼", sprite = "food_kelp" },
    { name = "珍珠贝", sprite = "food_pearl" },
}
-- The picture of a trip's map, by the name that the trip gives it; an unknown one shows the fish at home.
local PICTURES = { coral = "map_coral", wreck = "map_wreck", trench = "map_trench" }
service.HOME = "map_home"

service.shown = false       -- the fish game's data has it on
service.othersShown = false -- and the other players' trips with it
service.pantry = {}         -- by food name, its count
service.maps = 0            -- the maps that the trips have opened
service.last = nil          -- the last trip of one: its record
service.lastTen = nil       -- the last trips of ten: their record
service.album = nil         -- the album's entries, once asked for
service.others = nil        -- the other players' trips, once asked for

local function refresh() EventCenter.Trigger("travel_fish_refresh") end

function service.PictureOf(png) return PICTURES[png] or service.HOME end

function service.Sprite(name) return Asset.LoadSprite("atlas_travel_fish", name) end

function service.CountOf(food) return service.pantry[food] or 0 end

function service.Go(food, times)
    NetSender.SendFishMsg("game", times == service.TEN and "travel_fish_ten" or "travel_fish_one", { "food", food })
end

function service.AskAlbum() NetSender.SendFishMsg("game", "travel_fish_albums") end

function service.AskOthers() NetSender.SendFishMsg("game", "travel_fish_envy_others") end

-- The record of a reply, or nil when the reply lacks what the record needs: a request that failed on the way is
-- answered with its code alone.
local function recordOf(name, message)
    local built, record = pcall(MsgBase.New, name, message)
    if built then return record end
    local result = message.result or {}
    MessageTip.Inst:Show(Config.Str(REFUSALS[result.code] or "string_travel_fish_failed"), 2)
    EventCenter.Trigger("travel_fish_refused")
    return nil
end

local function takePantry(foods)
    service.pantry = {}
    for name, count in pairs(foods) do service.pantry[name] = count end
end

service:ListenReply("game_data", function(_, data)
    if data.gameId ~= FISH_GAME then return end
    local gdata = data.gdata
    service.shown = gdata.isShowTravel ~= 0
    service.othersShown = service.shown and gdata.isShowTravelAll ~= 0
    takePantry(gdata.foods)
    service.maps = gdata.unLockMap
    refresh()
end)

-- What waits for the end of the departure's film.
local afterFilm = nil

-- A trip's answer: the pantry as it is now and, when it went, what it brought, in the reward popup.
local function answer(record, slot, event)
    takePantry(record.foods)
    if record.code ~= DONE then
        MessageTip.Inst:Show(Config.Str(REFUSALS[record.code] or "string_travel_fish_failed"), 2)
        EventCenter.Trigger("travel_fish_refused")
        return refresh()
    end
    service[slot] = record
    if record.isUnlockMap ~= 0 then service.maps = service.maps + 1 end
    -- Made at once, so that the wallet holds the gold back until the popup lets it go.
    local gold = record.gain > 0 and MsgGiftItem.New(101, record.gain) or nil
    -- The first trip that a device sees set out plays the film of the fish's departure, and the gold waits for its end.
    local film = Films.TakeTravelFilm()
    if film then EventCenter.Trigger("travel_fish_show_movie", {}) end
    EventCenter.Trigger(event, { record })
    refresh()
    -- The window tells the trip first; then the gold comes.
    local function reveal()
        service:After(service.REVEAL_SECONDS, function()
            if gold then GameReward.ShowReward({ gold }) end
        end)
    end
    if film then
        afterFilm = reveal
    else
        reveal()
    end
end

service:Listen("travel_fish_film_end", function()
    local reveal = afterFilm
    afterFilm = nil
    if reveal then reveal() end
end)

service:ListenMessage("game_travel_fish_one", function(_, message)
    local record = recordOf("MsgTravelFishOne", message)
    if record then answer(record, "last", "travel_fish_back_one") end
end)

service:ListenMessage("game_travel_fish_ten", function(_, message)
    local record = recordOf("MsgTravelFishTen", message)
    if record then answer(record, "lastTen", "travel_fish_back_ten") end
end)

-- The lists that windows ask for: the album and the others' trips, each kept and announced as it comes.
for _, list in ipairs {
    { key = "game_travel_fish_albums", record = "MsgTravelFishAlbums", slot = "album", event = "travel_fish_album" },
    { key = "game_travel_fish_envy_others", record = "MsgTravelFishEnvyOthers", slot = "others",
        event = "travel_fish_others" },
} do
    service:ListenMessage(list.key, function(_, message)
        local record = recordOf(list.record, message)
        if record then
            service[list.slot] = record.datas
            EventCenter.Trigger(list.event)
        end
    end)
end

-- Another player's best trip, or the player's own, told in the lobby's tip.
service:ListenMessage("game_travel_fish_honours", function(_, message)
    local built, honour = pcall(MsgBase.New, "MsgTravelFiahHonours", message)
    if not built or not service.shown then return end
    local key = honour.artifact ~= "" and "string_travel_fish_honour" or "string_travel_fish_honour_plain"
    MessageTip.Inst:Show(Config.StrFormat(key, honour.name, honour.msgText, honour.artifact), 3)
end)

return service
