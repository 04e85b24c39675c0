-- The boss slot machine, which the program leaves to the module: the spins that caught bosses granted, and the
-- answers of a spin and of ten. It raises "boss_slot_refresh" when the spins left change, "boss_slot_spun" [reward id,
-- gifts] with a spin that the server paid, "boss_slot_spun_ten" [gifts] with ten, and "boss_slot_refused" otherwise.
local service = require("frame.scope"):New()

local PAID, TOO_FEW = 0, 1
service.TEN = 10

-- The spins left, as the server last told them.
service.left = 0

local function refresh() EventCenter.Trigger("boss_slot_refresh") end
local function send(action) NetSender.SendFishMsg("game", action, {}) end

function service.Ask() send("getBossSlotLeftTimes") end
function service.SpinOnce() send("getBossSlotRewards") end
function service.SpinTen() send("getBossMutipleSlotRewards") end

local function setLeft(left)
    if left == service.left then return end
    service.left = left
    refresh()
end

-- The server refuses a spin with too few left: none for one, fewer than ten for ten.
local function refuse(code, tooFew)
    MessageTip.Inst:Show(Config.Str(code == TOO_FEW and tooFew or "string_boss_slot_failed"), 2)
    EventCenter.Trigger("boss_slot_refused", { code })
end

service:Listen("enter_game_scene", function() service.Ask() end)

service:ListenReply("game_getBossSlotLeftTimes", function(_, msg)
    if msg.code ~= PAID then return end
    -- More than before at a table: a boss has just granted them.
    if msg.leftTimes > service.left and Game.playing then
        MessageTip.Inst:Show(Config.Str("string_boss_slot_granted"), 2)
    end
    setLeft(msg.leftTimes)
end)

-- The gifts are made at once, so that the wallet holds the prizes back until the window has shown them.
service:ListenReply("game_getBossSlotRewards", function(_, msg)
    setLeft(msg.res.leftTimes)
    if msg.code ~= PAID then return refuse(msg.code, "string_boss_slot_no_spins") end
    local gifts = {}
    for id, count in pairs(msg.rewards) do table.insert(gifts, MsgGiftItem.New(id, count)) end
    EventCenter.Trigger("boss_slot_spun", { msg.res.rewardId, gifts })
end)

service:ListenReply("game_getBossMutipleSlotRewards", function(_, msg)
    setLeft(msg.leftTimes)
    if msg.code ~= PAID then return refuse(msg.code, "string_boss_slot_too_few") end
    local gifts = {}
    for i, id in ipairs(msg.rewardIds) do table.insert(gifts, MsgGiftItem.New(id, msg.rewardCounts[i])) end
    EventCenter.Trigger("boss_slot_spun_ten", { gifts })
end)

return service
