-- The peach race around the program's racing screen: a peach cheers a racer and starts the race, the racers run to
-- the order that the server drew, eased by the screen's curve, and the cheered racer's place is paid.
local Main = require("frame.behaviour"):Extend()

local RACERS = 4
local PEACH = 3741
local START_X, FINISH_X = -190, 186
-- The winner's time; each place after it comes in a little later.
local WINNER_SECONDS, PLACE_SECONDS = 3.4, 0.45
local NAMES = { "string_peach_race_turtle", "string_peach_race_seahorse", "string_peach_race_crab",
    "string_peach_race_puffer" }

local Prizes = require("behaviours.activity.prizes")
local prizeText, resultOf = Prizes.Text, Prizes.ResultOf

function Main:Awake()
    self.result = self:Find("result", "Text")
    self.prizes = self:Find("prizes", "Text")
    self.peaches = self:Find("peachCount", "Text")
    self.again = self.object:FindDeep("btnAgain")
    self.again:GetComponent("Button").onClick = self:Bind(self.OnAgain)
    self.racers = {}
    for i = 1, RACERS do
        local object = self.object:FindDeep("racer" .. (i - 1))
        object:GetComponent("Button").onClick = self:Bind(function() self:OnCheer(i) end)
        self.racers[i] = { object = object, y = object.localPosition.y }
    end
    self.state = "ready"
    self:ListenMessage("game_peach_race_info", self.OnInfo)
    self:ListenMessage("game_peach_race_start", self.OnStarted)
    self:Listen("bag_item_change", self.ShowPeaches)
    self:ShowPeaches()
    NetSender.SendFishMsg("game", "peach_race_info")
end

function Main:ShowPeaches()
    self.peaches.text = Config.StrFormat("string_peach_race_peaches", Bag.GetItemCount(PEACH))
end

function Main:OnInfo(message)
    local lines = {}
    for place, prize in ipairs(resultOf(message).prizes or {}) do
        table.insert(lines, Config.StrFormat("string_peach_race_prize", place, prizeText(prize)))
    end
    self.prizes.text = table.concat(lines, "\n")
end

function Main:OnCheer(i)
    Audio.PlayEffect("common_click")
    if self.state ~= "ready" then return end
    if Bag.GetItemCount(PEACH) < 1 then
        MessageTip.Inst:Show(Config.Str("string_peach_race_poor"), 2)
        return
    end
    self.state = "waiting"
    NetSender.SendFishMsg("game", "peach_race_start", { "racer", i - 1 })
end

function Main:OnStarted(message)
    local reply = resultOf(message)
    if reply.code ~= 0 then
        self.state = "ready"
        MessageTip.Inst:Show(Config.Str("string_peach_race_poor"), 2)
        return
    end
    self.state = "running"
    local cheered = self.racers[reply.racer + 1]
    cheered.object:FindDeep("cheer").active = true
    self.result.text = Config.Str("string_peach_race_running")
    Audio.PlayEffect("activity_peach_race_start")
    local twist = TwistPrefabMain.inst
    local last = 0
    for place, who in ipairs(reply.order) do
        local racer = self.racers[who + 1]
        local seconds = WINNER_SECONDS + PLACE_SECONDS * (place - 1)
        last = math.max(last, seconds)
        -- Each racer keeps to the shared curve but surges and lags on its own beat, so the lead changes hands.
        local beat = 1.3 + 0.4 * who
        Tweens.Number(racer.object, 0, 1, seconds, function(t)
            local along = twist:Evaluate(t) + 0.05 * math.sin(t * math.pi * 2 * beat) * (1 - t)
            racer.object.localPosition = Vec3(START_X + (FINISH_X - START_X) * along, racer.y, 0)
        end)
        self:After(seconds, function()
            local medal = self.object:FindDeep("medal" .. who)
            medal.active = true
            medal:FindDeep("place"):GetComponent("Text").text = tostring(place)
        end)
    end
    self:After(last + 0.3, function() self:Finish(reply) end)
end

function Main:Finish(reply)
    self.state = "over"
    Audio.PlayEffect("activity_peach_race_finish")
    self.result.text = Config.StrFormat("string_peach_race_result", Config.Str(NAMES[reply.racer + 1]), reply.place,
        prizeText(reply.rewards))
    Prizes.Show(reply.rewards)
    self:ShowPeaches()
    self.again:SetActive(true)
end

-- Back to the start line for another race.
function Main:OnAgain()
    Audio.PlayEffect("common_click")
    for i, racer in ipairs(self.racers) do
        Tweens.Kill(racer.object)
        racer.object.localPosition = Vec3(START_X, racer.y, 0)
        racer.object:FindDeep("cheer").active = false
        self.object:FindDeep("medal" .. (i - 1)).active = false
    end
    self.again:SetActive(false)
    self.result.text = Config.Str("string_peach_race_pick")
    self.state = "ready"
end

return Main
