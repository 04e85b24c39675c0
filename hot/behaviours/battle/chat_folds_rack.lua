-- The chat's panel opens where the own weapon rack folds out: opening it folds the rack away, as a touch on the sea does.
local Hook = require("frame.behaviour"):Extend()

function Hook:Awake()
    local panel = self:Find "chatPanel"
    self:OnClick("btnChat", function()
        if not panel.active then return end
        local rack = World.Find("/main_canvas"):FindDeep "player_skill_weapon"
        if rack then rack:GetComponent("UI_WeaponPanel"):HideWeapon() end
    end)
end

return Hook
