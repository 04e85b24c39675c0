-- A room card's golden-pig pool in the lobby. The first card asks for the pools; each card shows its own once they come.
local LobbyPool = require("frame.behaviour"):Extend()

function LobbyPool:Awake()
    self.pool = self.object:GetComponent("GoldenPigPool")
    self:Listen("golden_pig_record", self.OnRecord)
    if self.pool.roomIdx == 0 then NetSender.SendFishMsg("game", "get_golden_pig_lottery_record") end
end

function LobbyPool:OnRecord(args)
    local pools = {}
    for i, pool in ipairs(args[1].lotteryPool) do pools[i] = tostring(pool) end
    GoldenPig.coLotteryPool = pools
    self.pool:DelayForShowPool()
end

return LobbyPool
