-- The day's competition: the stars collected and the boxes that they open. The server keeps the count and pays a box
-- once; the window shows what it answers.
local Window = require("frame.behaviour"):Extend()

local BOXES, PRIZES = 3, 3
-- The clips of a box, in the order of its animation.
local CLOSED, READY, OPEN = 0, 1, 2
local TOO_FEW = 2

local resultOf = require("behaviours.activity.prizes").ResultOf

function Window:Awake()
    self.stars = self:Find("head/stars", "Text")
    self.fill = self:Find("head/progress/fill", "Image")
    self.count = self:Find("head/progress/Text", "Text")
    self.tipLayer = self:Find("tipLayer")
    for i = 1, BOXES do self:OnClick("box" .. i .. "/btnOpen", function() self:Open(i) end) end
    self:ListenMessage("cmp_rank_competition_info", self.OnInfo)
    self:ListenMessage("cmp_rank_competition_box", self.OnOpened)
    self:Listen("competition_drop_fly_on_pos", self.Ask)
    self:Listen("show_custom_reward_info", self.ShowTip)
    self:Ask()
end

function Window:Ask() NetSender.SendTableMsg("table_call2", "cmp_rank_competition_info") end

function Window:OnInfo(message)
    local info = resultOf(message)
    if info.code ~= 0 then return end
    self:Show(info.stars, info.boxes)
end

function Window:Show(stars, boxes)
    self.shown = { stars = stars, boxes = boxes }
    self.stars.text = Config.StrFormat("string_competition_stars", stars)
    local most = boxes[#boxes] and boxes[#boxes].need or 1
    self.fill.fillAmount = math.min(1, stars / most)
    self.count.text = ("%d/%d"):format(math.min(stars, most), most)
    for i = 1, BOXES do self:ShowBox(i, boxes[i], stars) end
end

function Window:ShowBox(i, box, stars)
    local card = self:Find("box" .. i)
    card.active = box ~= nil
    if not box then return end
    card:FindDeep("need"):GetComponent("Text").text = Config.StrFormat("string_competition_need", box.need)
    for k = 1, PRIZES do
        local cell, prize = card:FindDeep("prize" .. k), box.prizes[k]
        cell.active = prize ~= nil
        if prize then
            local id = Config.GetItemId(prize.name)
            cell:FindDeep("icon"):GetComponent("Image").sprite = Asset.LoadSprite("atlas_icon", Config.GetItem(id).bigIcon)
            cell:FindDeep("count"):GetComponent("Text").text = Utils.FormatNumber(prize.count)
            cell:GetComponent("competitionCustomReward").Id = id
        end
    end
    local ready = not box.opened and stars >= box.need
    card:FindDeep("btnOpen").active = not box.opened
    card:FindDeep("btnOpen"):GetComponent("Button").interactable = ready
    card:FindDeep("opened").active = box.opened
    local clip = box.opened and OPEN or (ready and READY or CLOSED)
    EventCenter.Trigger("competition_box" .. i, { clip })
end

function Window:Open(i)
    Audio.PlayEffect("common_click")
    NetSender.SendTableMsg("table_call2", "cmp_rank_competition_box", { "index", i - 1 })
end

function Window:OnOpened(message)
    local reply = resultOf(message)
    if reply.code == TOO_FEW then return MessageTip.Show(Config.Str("string_competition_too_few"), 2) end
    if reply.code ~= 0 then return end
    self:Show(self.shown.stars, reply.boxes)
    Audio.PlayEffect("reward")
    local screen = UIPopup.Load("ui_competition", "competition_box", false, "QhxBehaviour")
    require("frame.behaviour").Of(screen):Show(reply.rewards)
end

-- One tip at a time, over the prize that was pressed.
function Window:ShowTip(args)
    if IsAlive(self.tip) then World.Destroy(self.tip) end
    local item = Config.GetItem(args[2])
    if not item then return end
    self.tip = Asset.LoadPrefab(self.tipLayer, "ui_competition", "competition_tip")
    self.tip.position = args[1]
    self.tip:FindDeep("name"):GetComponent("Text").text = Config.Str(item.itemName)
    self.tip:FindDeep("desc"):GetComponent("Text").text = Config.Str(item.itemDesc)
end

return Window
