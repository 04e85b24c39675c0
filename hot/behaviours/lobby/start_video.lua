-- The lobby's start film. Seeing it to its end or skipping it marks it as seen on this device, and the window goes.
local StartVideo = require("frame.behaviour"):Extend()

function StartVideo:Awake()
    -- The film stops as soon as it starts unless its opener says that it was meant to be shown.
    LobbyUI.hasPrepareVideo = true
    self.popup = self.object:GetComponent("PlayMoviePopup")
    self.popup.finishMovie = self:Bind(self.OnFinished)
    self.popup:PlayFunc()
end

function StartVideo:OnFinished()
    LobbyUI.hasPrepareVideo = false
    if Sign.showVideoName ~= "" then
        Prefs.SetInt(Sign.showVideoName, 1)
        Prefs.Save()
    end
    World.Destroy(self.object)
end

return StartVideo
