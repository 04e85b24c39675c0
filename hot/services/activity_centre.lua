-- Opens the activity centre on the tab that is asked for, or brings that tab forward when the centre is open.
local Registry = require "behaviours.activity.registry"

Registry.LoadAll()

local service = require("frame.scope"):New()

local function open(tabTitle)
    Registry.asked = tabTitle ~= "" and tabTitle or nil
    UIPopup.Load("ui_activity", "activity_centre", true)
end

-- [resource group, tab title]; an open centre hears it too and changes its tab.
service:Listen("evt_show_activity", function(_, args) open(args[2] or "") end)
-- Under the newer cannon rules the button asks the module, which has no other page for it.
service:Listen("evt_upgrade_on_click_activity", function() open("") end)

-- The centre's share button leaves the share itself to the module: the game's picture, which the button has fetched,
-- with an invitation. The platform's answer pays the share.
local SHARE_TYPE = 0 -- the platform's own choice of where to share
service:Listen("EVT_CLICK_SHARE_BTN", function()
    Framework4Vexa.Instance.sdkInterface:sharePic(SHARE_TYPE, Config.Str "string_activity_share_title",
        Config.Str "string_activity_share_text", Utils.SharePicturePath())
end)
