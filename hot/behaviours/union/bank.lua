-- The union's bank: coins and diamonds as it holds them and as the player does, stored or taken by the amount typed, with the password when
-- the bank has one; today's stores and withdrawals left; the chairman sets the password, changes it or lifts it.
local Bank = require("frame.behaviour"):Extend()

local Union = require "services.union"

local ITEMS = { Union.GOLD, Union.DIAMONDS }

function Bank:Awake()
    self.amount = self:Find("amount", "InputField")
    self.pwd = self:Find("pwd", "InputField")
    for i, item in ipairs(ITEMS) do
        self:Find("item" .. i .. "/icon", "Image").sprite =
            Asset.LoadSprite("atlas_icon", Config.GetItem(item).bigIcon)
        self:OnClick("item" .. i .. "/btnStore", function() self:Move(true, item) end)
        self:OnClick("item" .. i .. "/btnTake", function() self:Move(false, item) end)
    end
    self:OnClick("btnSetPwd", function()
        Audio.PlayEffect("common_click")
        Union.SetPassword(self.pwd.text)
        self.pwd.text = ""
    end)
    self.newPwd = self:Find("newPwd", "InputField")
    self:OnClick("btnResetPwd", function()
        Audio.PlayEffect("common_click")
        Union.ResetPassword(self.pwd.text, self.newPwd.text)
        self.pwd.text, self.newPwd.text = "", ""
    end)
    self:OnClick("btnClosePwd", function()
        Audio.PlayEffect("common_click")
        Union.ClosePassword(self.pwd.text)
        self.pwd.text = ""
    end)
    self:Listen("union_refresh", self.Show)
    -- A store or withdrawal made: its amount and password are not left for the next.
    self:Listen("union_banked", function()
        self.amount.text, self.pwd.text = "", ""
    end)
    self:Show()
    Union.AskBank()
end

function Bank:Move(store, item)
    Audio.PlayEffect("common_click")
    local count = tonumber(self.amount.text) or 0
    if count <= 0 then return end
    Union.Move(store, item, count, self.pwd.text)
end

function Bank:Show()
    if not Union.InUnion() then return World.Destroy(self.object) end
    local bank = Union.bank
    local held = {}
    if bank then
        for id, count in pairs(bank.items) do held[id] = count end
    end
    local own = { [Union.GOLD] = Me.gold, [Union.DIAMONDS] = Me.diamond }
    for i, item in ipairs(ITEMS) do
        -- Whole amounts, to store or take to the coin.
        self:Find("item" .. i .. "/count", "Text").text =
            Config.StrFormat("string_union_bank_holds", Utils.GetGainNumberString(held[item] or 0))
        self:Find("item" .. i .. "/own", "Text").text =
            Config.StrFormat("string_union_bank_own", Utils.GetGainNumberString(own[item]))
    end
    local locked = bank ~= nil and bank.hasBankPwd
    self:Find("pwd"):SetActive(locked or Union.IsChairman())
    self:Find("lock", "Text").text = Config.Str(locked and "string_union_locked" or "string_union_open")
    self:Find("counts", "Text").text = bank
        and Config.StrFormat("string_union_bank_counts", bank.leftStoreCount, bank.leftConsumeCount) or ""
    self:Find("btnSetPwd"):SetActive(Union.IsChairman() and not locked)
    self:Find("btnClosePwd"):SetActive(Union.IsChairman() and locked)
    self:Find("btnResetPwd"):SetActive(Union.IsChairman() and locked)
    self:Find("newPwd"):SetActive(Union.IsChairman() and locked)
end

return Bank
