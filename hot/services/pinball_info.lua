-- The plain pinball's state: the model takes it, and the window opens unless it is open already.
local service = require("frame.scope"):New()

local NORMAL = 0  -- Ballinko.BallinkoType

service:ListenReply("game_get_pinball_info", function(_, info)
    Ballinko.ballinkoType = NORMAL
    Ballinko.ballNum = info.ballNum
    Ballinko.chipNum = info.chipNum
    Ballinko.buckets = info.bucketPool
    Ballinko.gameType = info.gameType
    -- What the game's end offers: a paid game of the Pro board.
    Ballinko.proPrice = info.price
    Ballinko.proProductId = info.product_id or ""
    if not World.Find("/ui_popup"):FindDeep("ballinko_heat") then UIPopup.Load("ui_ballinko_heat", "ballinko_heat", true) end
end)

-- A paid game bought at the plain game's end is played on the Pro board.
service:Listen("evt_ballinko_buy_result", function()
    local window = World.Find("/ui_popup"):FindDeep("ballinko_heat")
    if not window then return end
    World.Destroy(window)
    NetSender.SendBallInkoHeatProInfo(false)
end)
