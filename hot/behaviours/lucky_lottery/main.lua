-- The lucky cards around the program's turning cards: the prizes shown face up, the shuffle face down, the chosen
-- card turned for a ticket, and the rest shown after it. The server draws what lies under the chosen card and where
-- the other prizes lie; the screen only shows its answer.
local Main = require("frame.behaviour"):Extend()

local CARDS = 6
local TICKET = 3740
local SHUFFLE_SECONDS = 0.35

local Prizes = require("behaviours.activity.prizes")
local prizeText, resultOf = Prizes.Text, Prizes.ResultOf

function Main:Awake()
    self.result = self:Find("result", "Text")
    self.tickets = self:Find("ticketCount", "Text")
    self.shuffle = self.object:FindDeep("btnShuffle")
    self.shuffle:GetComponent("Button").onClick = self:Bind(self.OnShuffle)
    self.cards = {}
    for i = 1, CARDS do
        local object = self.object:FindDeep("card" .. (i - 1))
        local card = {
            object = object,
            home = object.localPosition,
            flip = object:GetComponent("FlipCard"),
            anim = object:GetComponent("LuckyCardAnim"),
            sparkle = object:FindDeep("sparkle"):GetComponent("LuckyCardParticle"),
            face = object:FindDeep("face"),
        }
        object:GetComponent("Button").onClick = self:Bind(function() self:OnPick(i) end)
        self.cards[i] = card
    end
    self.state = "looking"
    self:ListenMessage("game_lucky_card_info", self.OnInfo)
    self:ListenMessage("game_lucky_card_flip", self.OnFlipped)
    self:Listen("lucky_card_normalreward_play_over", self.OnShown)
    self:Listen("lucky_card_fureward_play_over", self.OnShown)
    self:Listen("bag_item_change", self.ShowTickets)
    self:ShowTickets()
    NetSender.SendFishMsg("game", "lucky_card_info")
end

function Main:ShowTickets()
    self.tickets.text = Config.StrFormat("string_lucky_card_tickets", Bag.GetItemCount(TICKET))
end

-- A card's face shows one prize of the list; the big prize wears its ribbon.
function Main:Dress(card, prize, index)
    local first = prize[1]
    local item = Config.GetItem(Config.GetItemId(first.name))
    card.face:FindDeep("icon"):GetComponent("Image").sprite = "icon/" .. item.icon
    card.face:FindDeep("count"):GetComponent("Text").text = (prizeText(prize):gsub("%+", "\n"))
    card.face:FindDeep("tag").active = index == self.big
    card.face:FindDeep("dim").active = false
end

function Main:OnInfo(message)
    local info = resultOf(message)
    self.prizes, self.big = info.prizes or {}, (info.big or -1) + 1
    for i, card in ipairs(self.cards) do
        if self.prizes[i] then self:Dress(card, self.prizes[i], i) end
    end
end

-- Face down, gathered in the middle and dealt back: the prizes' places are the server's to draw.
function Main:OnShuffle()
    Audio.PlayEffect("common_click")
    if self.state == "turning" or self.state == "shuffling" or not self.prizes then return end
    if Bag.GetItemCount(TICKET) < 1 then
        MessageTip.Inst:Show(Config.Str("string_lucky_card_poor"), 2)
        return
    end
    self.state = "shuffling"
    self.shuffle:SetActive(false)
    for _, card in ipairs(self.cards) do
        card.anim:playAnimator(card.anim.flipToBack)
        card.flip:FlipToBack()
    end
    self:Run(function()
        self:Wait(1.05)
        Audio.PlayEffect("activity_lucky_card_shuffle")
        local middle = Vec3(self.cards[2].home.x, (self.cards[2].home.y + self.cards[5].home.y) / 2, 0)
        for _, card in ipairs(self.cards) do Tweens.LocalMove(card.object, middle, SHUFFLE_SECONDS) end
        self:Wait(SHUFFLE_SECONDS + 0.15)
        for _, card in ipairs(self.cards) do Tweens.LocalMove(card.object, card.home, SHUFFLE_SECONDS) end
        self:Wait(SHUFFLE_SECONDS)
        self.state = "picking"
        self.result.text = Config.Str("string_lucky_card_pick")
    end)
end

function Main:OnPick(i)
    if self.state ~= "picking" then return end
    self.state = "turning"
    self.chosen = i
    self.result.text = Config.Str("string_lucky_card_opening")
    NetSender.SendFishMsg("game", "lucky_card_flip", { "card", i - 1 })
end

function Main:OnFlipped(message)
    local reply = resultOf(message)
    if reply.code ~= 0 then
        self.state = "picking"
        self.result.text = Config.Str("string_lucky_card_pick")
        MessageTip.Inst:Show(Config.Str("string_lucky_card_poor"), 2)
        return
    end
    self.won = reply
    for place, prize in ipairs(reply.order) do self:Dress(self.cards[place], self.prizes[prize + 1], prize + 1) end
    local card = self.cards[reply.card + 1]
    Audio.PlayEffect("activity_lucky_card_flip")
    card.flip:Circle()
    card.anim:playAnimator(reply.big == 1 and card.anim.fuReward or card.anim.flipToFace)
    self:After(1.1, function() card.sparkle:Show() end)
end

-- The chosen card has shown its prize: pay it out on screen, and show what the other cards held.
function Main:OnShown()
    local reply = self.won
    if self.state ~= "turning" or not reply then return end
    self.state = "shown"
    self.won = nil
    Audio.PlayEffect(reply.big == 1 and "activity_lucky_card_big" or "activity_lucky_card_reward")
    self.result.text = Config.StrFormat(reply.big == 1 and "string_lucky_card_big" or "string_lucky_card_won",
        prizeText(reply.rewards))
    Prizes.Show(reply.rewards)
    for place, card in ipairs(self.cards) do
        if place ~= reply.card + 1 then
            card.face:FindDeep("dim").active = true
            card.flip:FlipToFront()
        end
    end
    self:ShowTickets()
    self.shuffle:SetActive(true)
    self.shuffle:FindDeep("Text"):GetComponent("Text").text = Config.Str("string_lucky_card_again")
end

return Main
