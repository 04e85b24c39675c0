-- A shot of the plain pinball: the model takes where it lands and what it won, then the board replays it.
local service = require("frame.scope"):New()

service:ListenReply("game_get_pinball_path", function(_, shot)
    if shot.code ~= 0 then return end
    Ballinko.beginBucket = shot.startPos
    Ballinko.endBucket = shot.endPos
    Ballinko.ballNum = shot.ballNum
    Ballinko.chipNum = shot.totalChip
    Ballinko.rewardChip = shot.chipNum
    EventCenter.Trigger("evt_ballinko_start", { shot })
end)
