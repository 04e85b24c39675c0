-- An opened box's prizes. The wallet holds them back until the screen closes, and at a table they fly to the cannon.
local Box = require("frame.behaviour"):Extend()

function Box:Awake()
    self.credits = {}
    self:OnClick("btnOk", self.Close)
end

local SPACING = 110

function Box:Show(rewards)
    rewards = rewards or {}
    for k, prize in ipairs(rewards) do
        local cell = self.object:FindDeep("gift" .. k)
        if cell then
            local id = Config.GetItemId(prize.name)
            local gift = MsgGiftItem.New(id, prize.count)
            table.insert(self.credits, gift._evtId)
            cell.active = true
            cell.localPosition = Vec3((k - (#rewards + 1) / 2) * SPACING, 0, 0)
            cell:FindDeep("icon"):GetComponent("Image").sprite = Asset.LoadSprite("atlas_icon", Config.GetItem(id).bigIcon)
            cell:FindDeep("count"):GetComponent("Text").text = Utils.FormatNumber(prize.count)
        end
    end
end

function Box:Close()
    if self.closing then return end
    self.closing = true
    for _, credit in ipairs(self.credits) do EventCenter.Trigger("event_add_property", { credit }) end
    self.host.object:GetComponent("competitionGetBoxRewards"):CloseWnd()
end

return Box
