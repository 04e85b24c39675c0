-- The films that this device has shown to its end or had skipped, which the film viewer plays again: the lobby's start
-- film, the travelling fish's first setting out and the bosses' cut-scenes, in that order.
local Films = {}

local START_FILM = "video/maristel.mp4"
local TRAVEL_SEEN = "travel_fish_film_seen"
Films.TRAVEL = "video/travel_fish.mp4"
local CUTIN_SEEN = "boss_cutin_seen_"
-- The bosses with a cut-scene, and its clip.
Films.CUTINS = { [1526] = "video/boss_1526.mp4" }

local function startFilmSeen()
    return Sign.showVideoName ~= "" and Prefs.GetInt(Sign.showVideoName) ~= 0
end

-- [{ clip, name }] of the films seen.
function Films.Seen()
    local seen = {}
    if startFilmSeen() then table.insert(seen, { clip = START_FILM, name = Config.Str "string_film_start" }) end
    if Prefs.GetInt(TRAVEL_SEEN) ~= 0 then
        table.insert(seen, { clip = Films.TRAVEL, name = Config.Str "string_film_travel_fish" })
    end
    local kinds = {}
    for kind in pairs(Films.CUTINS) do table.insert(kinds, kind) end
    table.sort(kinds)
    for _, kind in ipairs(kinds) do
        if Prefs.GetInt(CUTIN_SEEN .. kind) ~= 0 then
            local row = Config.GetFish(kind)
            table.insert(seen, {
                clip = Films.CUTINS[kind],
                name = Config.StrFormat("string_film_boss", row and Config.Str(row.fishName) or ""),
            })
        end
    end
    return seen
end

-- Marks a boss's cut-scene as seen; it plays by itself only the first time.
function Films.MarkCutIn(kind)
    Prefs.SetInt(CUTIN_SEEN .. kind, 1)
    Prefs.Save()
end

function Films.CutInSeen(kind) return Prefs.GetInt(CUTIN_SEEN .. kind) ~= 0 end

-- Whether the travelling fish's film is still to play, which marks it as seen.
function Films.TakeTravelFilm()
    if Prefs.GetInt(TRAVEL_SEEN) ~= 0 then return false end
    Prefs.SetInt(TRAVEL_SEEN, 1)
    Prefs.Save()
    return true
end

return Films
