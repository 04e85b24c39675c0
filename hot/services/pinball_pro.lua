-- The Pro pinball's three replies, which only the module takes: each becomes its record and goes to its handler. In the
-- lobby the Pro window opens from what the handlers leave in Ballinko.ShowBallinkoType; in a battle it opens itself.
local service = require("frame.scope"):New()

local REPLIES = {
    game_get_pinball_v1_info = { "MsgBallinkoProInfo", "OnMsgPinBallInfoPro" },
    game_pinball_v1_refresh_nofree_game = { "MsgBallinkoProInfo", "OnMsgPinBallNoFree" },
    game_get_pinball_v1_path = { "MsgBallinkoProReward", "OnMsgPinBallRewardPro" },
}

for key, road in pairs(REPLIES) do
    service:ListenMessage(key, function(_, message)
        Handler[road[2]](MsgBase.New(road[1], message))
    end)
end

-- As the lobby's greetings do, it waits until no other window is open.
local function lobbyIsFree()
    return Global.currentScene == "lobby" and not Game.playing and not World.Find("/Canvas/loading")
        and not World.Find("/ui_popup"):FindDeep("mask")
end

-- One condition rather than two waits in turn, so that a free lobby opens the window in the frame of the answer.
local function wanted()
    return Ballinko.ShowBallinkoType == "Pro" and lobbyIsFree()
end

service:Run(function(self)
    while true do
        self:WaitUntil(wanted)
        Ballinko.ShowBallinkoType = ""
        UIPopup.Load("ui_ballinko_heat", "ballinko_heat_pro", true)
    end
end)
