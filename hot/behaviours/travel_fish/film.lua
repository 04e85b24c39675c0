-- The travelling fish's departure. Its film's end and its skip go the same way: "travel_fish_film_end", and the film
-- goes, with the music back.
local Film = require("frame.behaviour"):Extend()

function Film:Awake()
    local movie = self.object:GetComponent("PlayMovie")
    movie.finishMovie = self:Bind(self.OnFinished)
    Audio.PauseMusic()
    movie:PlayFunc()
end

function Film:OnFinished()
    if self.finished then return end
    self.finished = true
    Audio.ContinueMusic()
    EventCenter.Trigger("travel_fish_film_end", {})
    World.Destroy(self.object)
end

return Film
