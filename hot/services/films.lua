-- The films that this device has shown to its end or had skipped, which the film viewer plays again: the lobby's start
-- film and the bosses' cut-scenes, in that order.
local Films = {}

local START_FILM = "video/maristel.mp4"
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

return Films
