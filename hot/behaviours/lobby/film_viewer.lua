-- The film viewer: the films seen, one at a time, with the player's controls over them (a tap pauses and plays, the
-- bar that rises while paused seeks, and the switch button goes to the next film). The music waits while it is open.
local Viewer = require("frame.behaviour"):Extend()

local Films = require "services.films"

-- How far below the film the bar hides while the film plays.
local BAR_HEIGHT = 56

function Viewer:Awake()
    self.player = self.object:GetComponent("MediaPlayer")
    self.control = self.object:GetComponent("MediaViewControl")
    self.films = Films.Seen()
    self.index = 1
    self.control:InitViewControl(BAR_HEIGHT, self:Bind(self.Next))
    local any = #self.films > 0
    self:Find("screen").active = any
    self:Find("foot").active = any
    self:Find("none").active = not any
    self:Find("foot/btnSwitch").active = #self.films > 1
    if not any then return end
    Audio.PauseMusic()
    self.paused = true
end

function Viewer:Start()
    if #self.films > 0 then self:Show() end
end

function Viewer:Next()
    Audio.PlayEffect("common_click")
    self.index = self.index % #self.films + 1
    self.player:Stop()
    self:Show()
end

function Viewer:Show()
    local film = self.films[self.index]
    self:Find("foot/name", "Text").text = film.name
    self:Find("foot/count", "Text").text = Config.StrFormat("string_film_viewer_count", self.index, #self.films)
    self.player.clip = film.clip
    self.control:ResetViewControlAndPlay()
end

function Viewer:OnDestroy()
    if self.paused then Audio.ContinueMusic() end
end

return Viewer
