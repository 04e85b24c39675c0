-- The hatching window opens on the total info that the battle's egg button asked for.
local service = require("frame.scope"):New()

service:Listen("hatch_total_info", function()
    if not Hatch.isShowWindow or World.Find("/ui_popup"):FindDeep("hatch_main") then return end
    UIPopup.Load("ui_hatch", "hatch_main", true)
end)

-- The table-mates' mystical eggs: the program keeps them, from the server's news that this turns into their record.
service:ListenMessage("egg_collect_update_players", function(_, message)
    Hatch.UpdateMysticalEggList(MsgBase.New("MsgHatchUpdatePlayers", message))
end)
