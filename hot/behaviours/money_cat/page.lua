-- The money cat's page. The server sells the numbers, draws each day and pays the places; the page shows today's
-- period with the player's numbers, the drawn days one at a time, and the places' gold.
local Page = require("frame.behaviour"):Extend()

local Prizes = require("behaviours.activity.prizes")
local resultOf = Prizes.ResultOf

local GOLD = 101
local BALLS = 5
local DONE = 0
-- The player's own rows stand out in gold.
local OWN = Color(1, 0.84, 0.3, 1)
-- What a refused purchase says, by its code.
local REFUSALS = { [1] = "string_money_cat_closed", [2] = "string_money_cat_poor", [3] = "string_money_cat_full" }
-- Once the period's clock runs out the server is asked again after this long, when the new day has begun there.
local REASK_SECONDS = 2

local function numberText(number) return ("%03d"):format(number) end

local function listOf(values)
    local list = {}
    for _, value in ipairs(values) do table.insert(list, value) end
    return list
end

function Page:Awake()
    self.balls = {}
    for i = 1, BALLS do self.balls[i] = self.object:FindDeep("ball" .. i) end
    self.rankList = self.object:FindDeep("ranks/viewport/content")
    self.placeList = self.object:FindDeep("places/viewport/content")
    self.btnBuy = self:Find("btnBuy", "Button")
    self.btnOlder = self:Find("side/results/btnOlder", "Button")
    self.btnNewer = self:Find("side/results/btnNewer", "Button")
    self.numbers, self.price, self.most = {}, 0, BALLS
    self.daysBefore, self.daysShown = 1, 1
    self:OnClick("btnBuy", self.Buy)
    self:OnClick("side/results/btnOlder", function() self:Turn(1) end)
    self:OnClick("side/results/btnNewer", function() self:Turn(-1) end)
    for name, shown in pairs { tabResults = "results", tabRewards = "rewards" } do
        self:Find("side/tabs/" .. name, "Toggle").onValueChanged = self:Bind(function(_, on)
            if not on then return end
            Audio.PlayEffect("common_click")
            self:Find("side/results"):SetActive(shown == "results")
            self:Find("side/rewards"):SetActive(shown == "rewards")
        end)
    end

    self:ListenReply("game_money_cat_act_info", self.OnInfo)
    self:ListenMessage("game_money_cat_act_info", self.OnTerms)
    self:ListenReply("game_money_cat_lottery_list", self.OnDraw)
    self:ListenMessage("game_money_cat_lottery_list", self.OnWon)
    self:ListenReply("game_money_cat_reward_list", self.OnPlaces)
    self:ListenMessage("game_money_cat_join", self.OnBought)
    self:ShowArrows()
    self:Ask()
    NetSender.SendFishMsg("game", "money_cat_reward_list")
end

function Page:Ask()
    NetSender.SendFishMsg("game", "money_cat_act_info")
    self:AskDraw()
end

function Page:AskDraw()
    NetSender.SendFishMsg("game", "money_cat_lottery_list", { "daysBefore", self.daysBefore })
end

-- Today's period: its number, the time left, who has paid in and the player's numbers.
function Page:OnInfo(record)
    local info = record.actInfo
    self:Find("period", "Text").text = Config.StrFormat("string_money_cat_period", info.numberOfPeriods)
    self:Find("payed", "Text").text = Config.StrFormat("string_money_cat_payed", Utils.FormatNumber(info.payedUserCnt))
    self.numbers = listOf(info.myLotteryNumberList)
    for i, ball in ipairs(self.balls) do
        local number = self.numbers[i]
        ball:GetComponent("Image").sprite = number and "activity_money_cat/ball" or "activity_money_cat/ball_empty"
        ball:FindDeep("number"):GetComponent("Text").text = number and numberText(number) or ""
    end
    self.left, self.leftAt, self.reasked = info.leftTime, Time.unscaledNow, false
    self.daysShown = math.max(1, info.daysBefore)
    self:ShowArrows()
    self:ShowTerms()
end

-- The terms that come with the period, and the gold of a finished day that the server has just paid.
function Page:OnTerms(message)
    local reply = resultOf(message)
    self.price, self.most = reply.price or self.price, reply.most or self.most
    self:ShowTerms()
    self:OnWon(message)
end

function Page:ShowTerms()
    self:Find("ticket/mineTitle", "Text").text = Config.StrFormat("string_money_cat_mine", #self.numbers, self.most)
    self:Find("price", "Text").text =
        Config.StrFormat("string_money_cat_price", Utils.FormatNumber(self.price), self.most)
end

function Page:OnWon(message)
    local won = resultOf(message).won or 0
    if won > 0 then GameReward.ShowReward({ MsgGiftItem.New(GOLD, won) }) end
end

function Page:Update()
    if not self.left then return end
    local seconds = math.max(0, self.left - math.floor(Time.unscaledNow - self.leftAt))
    if seconds == self.shownSeconds then return end
    self.shownSeconds = seconds
    local label = self:Find("left", "Text")
    if seconds > 0 then
        label.text = Config.StrFormat("string_money_cat_left", Utils.FormatCountdown(seconds))
        return
    end
    label.text = Config.Str("string_money_cat_drawing")
    if self.reasked then return end
    self.reasked = true
    self:After(REASK_SECONDS, function()
        self.daysBefore = 1
        self:Ask()
    end)
end

-- A drawn day: its number, its ranking nearest first, and the player's own numbers and result.
function Page:OnDraw(record)
    local list = record.lotteryList
    self:Find("side/results/day", "Text").text = Config.StrFormat("string_money_cat_period", list.numberOfPeriods)
    self:Find("side/results/dayPayed", "Text").text = Config.StrFormat("string_money_cat_day_payed", list.payedUserCnt)
    self:Find("side/results/drawnBall/drawn", "Text").text = list.numberA >= 0 and numberText(list.numberA) or "—"
    self.rankList:DestroyChildren()
    local rows = 0
    for i, rank in ipairs(list.rankList) do
        rows = i
        local row = self:AddRow(self.rankList, "rank" .. i, tostring(rank.rank), rank.name, rank.lotteryNumber,
            tonumber(rank.reward) or 0)
        if rank.userId == tostring(Me.userId) then row:Find("who"):GetComponent("Text").color = OWN end
    end
    local empty = self:Find("side/results/empty")
    empty:SetActive(rows == 0)
    empty:GetComponent("Text").text = Config.Str("string_money_cat_no_rank")

    local mine = list.myLotteryInfo
    local numbers = {}
    for _, number in ipairs(mine.lotteryNumberList) do table.insert(numbers, numberText(number)) end
    local numbersText = self:Find("side/results/mine/numbers", "Text")
    local resultText = self:Find("side/results/mine/text", "Text")
    -- The day shown is one drawn already: the numbers bought today wait for tonight's draw, and are not this day's.
    if #numbers == 0 then
        numbersText.text = Config.StrFormat("string_money_cat_my_none", list.numberOfPeriods)
        resultText.text = ""
        return
    end
    numbersText.text = Config.StrFormat("string_money_cat_my_numbers", table.concat(numbers, " "))
    local place = mine.rank ~= "" and mine.rank or Config.Str("string_money_cat_unranked")
    resultText.text = Config.StrFormat("string_money_cat_my_result", place, Utils.FormatNumber(mine.reward))
end

-- The gold of each place, first to last.
function Page:OnPlaces(record)
    self.placeList:DestroyChildren()
    for i, gold in ipairs(record.rewardList) do
        self:AddRow(self.placeList, "place" .. i, "", Config.StrFormat("string_money_cat_place", i), "", gold)
    end
end

function Page:AddRow(list, name, place, who, number, gold)
    local row = World.Clone(self:Find("rankRow"), list)
    row.name, row.active = name, true
    row:Find("place"):GetComponent("Text").text = place
    row:Find("who"):GetComponent("Text").text = who
    row:Find("number"):GetComponent("Text").text = number
    row:Find("reward"):GetComponent("Text").text = Utils.FormatNumber(gold)
    return row
end

-- One day older or newer, within the days that the server keeps.
function Page:Turn(step)
    local back = math.max(1, math.min(self.daysShown, self.daysBefore + step))
    if back == self.daysBefore then return end
    Audio.PlayEffect("common_click")
    self.daysBefore = back
    self:ShowArrows()
    self:AskDraw()
end

function Page:ShowArrows()
    self.btnOlder.interactable = self.daysBefore < self.daysShown
    self.btnNewer.interactable = self.daysBefore > 1
end

-- Asks first, naming the price; the server draws the number and takes the gold, and the button waits for its answer.
function Page:Buy()
    Audio.PlayEffect("common_click")
    if #self.numbers >= self.most then
        MessageTip.Inst:Show(Config.Str("string_money_cat_full"))
        return
    end
    MessageBox.Inst:Show(self:Bind(function()
        self.btnBuy.interactable = false
        NetSender.SendFishMsg("game", "money_cat_join")
    end), nil, Config.StrFormat("string_money_cat_buy_ask", Utils.FormatNumber(self.price)))
end

function Page:OnBought(message)
    local reply = resultOf(message)
    self.btnBuy.interactable = true
    if reply.code == DONE then
        MessageTip.Inst:Show(Config.StrFormat("string_money_cat_bought", numberText(reply.lotteryNumber),
            Utils.FormatNumber(self.price)))
    else
        MessageTip.Inst:Show(Config.Str(REFUSALS[reply.code] or "string_money_cat_closed"))
    end
end

return Page
