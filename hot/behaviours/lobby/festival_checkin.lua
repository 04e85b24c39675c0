-- The festival check-in: the festival's days and their rewards from the public table, today's marked, the days before
-- it greyed as taken or missed, and the check-in of today once the cannon is strong enough.
local FestivalCheckIn = require("frame.behaviour"):Extend()

local Claims = require("frame.claims")

local DONE, TAKEN, CLOSED, CANNON_TOO_WEAK = 0, 1, 2, 3

function FestivalCheckIn:Awake()
    self.time = self:Find("time", "Text")
    self.tip = self:Find("tip", "Text")
    self.btnCheckIn = self:Find("btnCheckIn", "Button")
    self.btnText = self:Find("btnCheckIn/Text", "Text")
    self.days = {}
    for day = 1, 7 do
        local node = self:Find("day" .. day)
        local rewards = Claims.Sorted(Config.FestivalCheckInReward(day))
        node.active = day <= Config.FestivalCheckInDays()
        Claims.ShowInCell(node:FindDeep("gift1"), rewards[1])
        Claims.ShowInCell(node:FindDeep("gift2"), rewards[2])
        self.days[day] = node
    end
    self:OnClick("btnCheckIn", self.OnCheckIn)
    self:ListenMessage("game_new_year_checkin_info", self.OnInfo)
    self:ListenMessage("game_new_year_checkin_reward", self.OnReward)
    self.tip.text = Config.Str "string_festival_intro"
    self.btnCheckIn.interactable = false
    NetSender.SendFestivalCheckIn()
end

function FestivalCheckIn:OnInfo(message)
    self.info = MsgBase.New("MsgFestivalCheckInInfo", message).festivalInfo
    -- The server also lists the days taken, which the record leaves out.
    self.taken = {}
    local activity = message.result and message.result.activity_info or {}
    for _, day in ipairs(activity.taken_days or {}) do self.taken[day] = true end
    self:Show()
end

function FestivalCheckIn:Show()
    local info = self.info
    if info.checkIn_id == 0 then
        self.time.text = Config.Str "string_festival_closed"
        self.btnCheckIn.interactable = false
        return
    end
    self.time.text = Config.StrFormat("string_festival_time", Utils.Timestamp2Date(info.start_time, info.end_time))
    for day, node in ipairs(self.days) do
        local taken = self.taken[day] or (day == info.checkIn_id and info.has_got ~= 0)
        node:FindDeep("today").active = day == info.checkIn_id and not taken
        node:FindDeep("over").active = day < info.checkIn_id or taken
        node:FindDeep("tick").active = taken
        node:FindDeep("over/text"):GetComponent("Text").text =
            Config.Str(taken and "string_festival_taken" or "string_festival_missed")
    end
    local weak = info.is_gun_limit ~= 0
    self.btnCheckIn.interactable = not weak and info.has_got == 0
    self.btnText.text = Config.Str(info.has_got ~= 0 and "string_festival_taken" or "string_festival_check_in")
    if weak then
        self.tip.text = Config.StrFormat("string_festival_cannon", Config.GetWeapon(Config.FestivalCheckInWeapon()).multiple)
    elseif info.has_got ~= 0 then
        self.tip.text = Config.Str "string_festival_tomorrow"
    else
        self.tip.text = Config.Str "string_festival_intro"
    end
end

-- Once: the answer opens the way again.
function FestivalCheckIn:OnCheckIn()
    if not self.info then return end
    Audio.PlayEffect("common_click")
    self.btnCheckIn.interactable = false
    NetSender.SendFestivalCheckInReward(self.info.checkIn_id)
end

function FestivalCheckIn:OnReward(message)
    local reply = MsgBase.New("MsgFestivalCheckInRewards", message)
    if reply.code == DONE then
        local items = {}
        for id, count in pairs(reply.rewards) do table.insert(items, MsgGiftItem.New(id, count)) end
        if #items > 0 then GameReward.ShowReward(items) end
    elseif reply.code == CANNON_TOO_WEAK then
        MessageTip.Inst:Show(self.tip.text, 2)
    else
        MessageTip.Inst:Show(Config.Str(reply.code == TAKEN and "string_festival_tomorrow"
            or reply.code == CLOSED and "string_festival_closed" or "string_jianglibunengchongfuliangqu"), 2)
    end
    NetSender.SendFestivalCheckIn()
end

return FestivalCheckIn
