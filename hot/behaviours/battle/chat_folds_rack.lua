-- The chat's panel opens where the own weapon rack folds out and where the battle's menu slides out: opening it folds
-- both away, as a touch on the sea does.
local Hook = require("frame.behaviour"):Extend()

function Hook:Awake()
    local panel = self:Find "chatPanel"
    self:OnClick("btnChat", function()
        if not panel.active then return end
        local canvas = World.Find "/main_canvas"
        local rack = canvas:FindDeep "player_skill_weapon"
        if rack then rack:GetComponent("UI_WeaponPanel"):HideWeapon() end
        local menu = canvas:FindDeep "game_ui_menu"
        if menu then menu:GetComponent("GameUIMenu"):Close() end
    end)
end

return Hook
