-- The settings' button of the film viewer, there while this device has seen a film.
local Films = require "services.films"
local Button = require "frame.window_button"("ui_common", "film_viewer")

local Awake = Button.Awake
function Button:Awake()
    Awake(self)
    self.object.active = #Films.Seen() > 0
end

return Button
