-- The room's backdrop and music. The tutorial, which has no room, plays in the first.
local Sea = require("frame.behaviour"):Extend()

local FIRST_ROOM = 28001
local DESIGN_WIDTH, DESIGN_HEIGHT = 1136, 640
-- A screen shake must not show the picture's edge.
local OVERHANG = 1.11

function Sea:Awake()
    self.specialMusic = {} -- the latest first
    self:Listen("table_info", self.Show)
    self:Listen("screen_size_changed", self.Fit)
    self:Listen("special_game_music_begin", self.OnMusicBegin)
    self:Listen("special_game_music_end", self.OnMusicEnd)
end

function Sea:Start()
    if World.sceneName ~= "game" then self:Show() end
end

function Sea:Show()
    self.room = Config.GetScene(tostring(Game.BigRoomID)) and Game.BigRoomID or FIRST_ROOM
    self.object:DestroyChildren()
    Asset.LoadPrefab(self.object, "effect", "sea_" .. self.room)
    self:Fit()
    self:PlayMusic()
end

function Sea:Fit()
    local scale = math.max(Position.uiWidth / DESIGN_WIDTH, Position.uiHeight / DESIGN_HEIGHT, 1) * OVERHANG
    self.object.localScale = Vec3(scale, scale, 1)
end

function Sea:Forget(music)
    for i = #self.specialMusic, 1, -1 do
        if self.specialMusic[i] == music then table.remove(self.specialMusic, i) end
    end
end

function Sea:OnMusicBegin(args)
    self:Forget(args[1])
    table.insert(self.specialMusic, 1, args[1])
    self:PlayMusic()
end

function Sea:OnMusicEnd(args)
    self:Forget(args[1])
    self:PlayMusic()
end

function Sea:PlayMusic()
    if self.room then Audio.PlayMusic(self.specialMusic[1] or Config.GetScene(tostring(self.room)).BGM) end
end

return Sea
