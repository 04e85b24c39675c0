-- The achievements' opening and their guide. While the cannon rules lock the feature by multiple, the table does not
-- offer it; a player whose cannon reaches the multiple there sees it open, its entry button flying to the table's bar.
-- Until the first claim, of one reward or of all, a hand points at the first reward that is due in the achievements' window, each time its list
-- is built.
local service = require("frame.scope"):New()

local MODULE = "module_achievement"
local DONE = "achievement_guide_done_" -- and the user id

local locked = nil -- whether the feature was still locked by the cannon at this table
local hand = nil

local function Locked() return WeaponUpgrade.CheckModuleCondition(MODULE) end

local function DropHand()
    if hand and IsAlive(hand) then World.Destroy(hand) end
    hand = nil
end

service:Listen("table_info", function()
    locked = Locked()
    if locked then Achievement.isShowAchievement = false end
end)

service:Listen("weapon_upgrade", function(_, args)
    if args[1] ~= Game.seatId or not locked then return end
    locked = Locked()
    if locked then return end
    Achievement.isShowAchievement = true
    EventCenter.Trigger("show_achievement_start", {})
end)

-- The first row whose claim button takes a press.
local function FirstDue(list)
    for _, row in ipairs(list.children) do
        local button = row.activeInHierarchy and row:Find("btn")
        local press = button and button:GetComponent("Button")
        if press and press.interactable then return button end
    end
end

service:Listen("EVT_RESET_ACHIEVEMENT_GUIDE_HAND", function()
    DropHand()
    if Prefs.GetInt(DONE .. Me.userId) == 1 then return end
    local window = World.Find("achievement_main")
    local list = window and window:FindDeep("detailList/viewport/content")
    local due = list and FirstDue(list)
    if due then hand = Asset.LoadPrefab(due, "effect", "ui_yindao_click") end
end)

-- A claim of one reward or of all that is due ends the guide.
local function Done()
    DropHand()
    Prefs.SetInt(DONE .. Me.userId, 1)
    Prefs.Save()
end

service:Listen("EVT_ACHIEVEMENT_GUIDE_DONE", Done)
service:Listen("evt_get_achievement_all_reward", Done)
