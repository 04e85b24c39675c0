-- Puts the egg button on the battle's screen while the hatching activity is open, under the right column of buttons.
local EggPlace = require("frame.behaviour"):Extend()

local ACTIVITY = "egg_collect"

function EggPlace:Awake()
    self:Listen("evt_new_activity_update", self.Place)
    self:Place()
end

function EggPlace:Place()
    local open = Hall.HasActivity(ACTIVITY) and not Game.isSingleMode
    if open and not IsAlive(self.slot) then
        self.slot = Asset.LoadPrefab(self.object, "ui_hatch", "egg_slot")
    elseif not open and IsAlive(self.slot) then
        World.Destroy(self.slot)
    end
end

return EggPlace
