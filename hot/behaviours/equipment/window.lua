-- The equipment window of the collectible cannons. Its cannon page lists the cannons that the server displays, with
-- what each has reached, puts one on and raises it a level for the crystals of the cannon table; its forge page is the
-- lobby's forge. The server answers every raise, and the page shows only what it answered.
local Equipment = require("frame.behaviour"):Extend()

local FORGE_FROM = 2135 -- the forge opens above this multiple
local MATERIALS = 4
local ENOUGH, SHORT, DIMMED = "#ffffff", "#ff5a4a", "#849d9e"

function Equipment:Awake()
    self.pages = self:Find("pages")
    self.cannonPage = self:Find("cannons")
    self.template = self:Find("cellTemplate")
    self.combine = self:Find("eqpt", "EquipmentCombine")
    self.cells = {}
    self.tabs = { cannon = self:Find("tabCannon", "Toggle"), forge = self:Find("tabForge", "Toggle") }
    for page, toggle in pairs(self.tabs) do
        toggle.onValueChanged = self:Bind(function(_, on) if on then self:ShowPage(page) end end)
    end
    self:OnClick("btnEquip", self.OnEquip)
    self:OnClick("btnRaise", self.OnRaise)
    self:Listen("evt_show_equipment", function(_, args) self:Choose(args[1]) end)
    self:Listen("evt_equipment_refresh", self.Build)
    self:Listen("evt_upgrade_cannon", self.OnRaised)
    self:ListenReply("game_raise_cannon", function() self.raising = nil end)
    for _, event in ipairs { "weapon_changed_view", "bag_item_change", "item_list_recive" } do
        self:Listen(event, self.Refresh)
    end
    self:Build()
    self:Choose(Equipment.asked)
    Equipment.asked = nil
    NetSender.SendFishMsg("game", "get_cannon_list")
end

-- The page that is asked for: the forge only once the multiple has opened it.
function Equipment:Choose(page)
    local chosen = page == "forge" and Me.weaponId > FORGE_FROM and "forge" or "cannon"
    if self.tabs[chosen].isOn then return self:ShowPage(chosen) end
    self.tabs[chosen].isOn = true
end

function Equipment:ShowPage(page)
    if page == "forge" and Me.weaponId <= FORGE_FROM then
        MessageTip.Inst:Show(Config.Str "string_shengjidao1000beipaokaiqiduanzao", 2)
        self.tabs.cannon.isOn = true
        return
    end
    if self.page == page then return end
    self.page = page
    self.pages:DestroyChildren()
    self.cannonPage:SetActive(page == "cannon")
    if page == "forge" then Asset.LoadPrefab(self.pages, "ui_lobby", "forge") end
end

local function Worn(cannon)
    return cannon.cannonId == Weapon.gunCrgId
end

function Equipment:Build()
    for _, cell in pairs(self.cells) do World.Destroy(cell.object) end
    self.cells = {}
    local ids = {}
    for _, cannon in ipairs(Config.GetCannons()) do
        local object = World.Clone(self.template, self.template.parent)
        object.name = "cannon_" .. cannon.cannonId
        object:SetActive(true)
        local paotai = Config.GetPaotai(cannon.cannonId)
        if paotai then
            object:FindDeep("icon"):GetComponent("Image").sprite =
                Asset.LoadSprite("atlas_weapon", paotai.weapon_icon, true)
        end
        local id = cannon.cannonId
        local toggle = object:GetComponent("Toggle")
        toggle.onValueChanged = self:Bind(function(_, on) if on then self:Select(id) end end)
        self.cells[id] = { object = object, toggle = toggle }
        table.insert(ids, id)
    end
    self:Find("empty"):SetActive(#ids == 0)
    if #ids == 0 then return self:Refresh() end
    local chosen = self.cells[self.selected] and self.selected
    if not chosen then
        chosen = ids[1]
        for _, id in ipairs(ids) do
            if id == Weapon.gunCrgId then chosen = id end
        end
    end
    self.selected = nil
    self.cells[chosen].toggle.isOn = true
    self:Select(chosen)
end

function Equipment:Select(id)
    if self.selected == id then return end
    self.selected = id
    self.shown = nil
    self:Refresh()
end

function Equipment:RefreshCell(id, cell)
    local cannon = Config.GetCannon(id)
    local object = cell.object
    object:FindDeep("lock"):SetActive(not cannon.unlocked)
    object:FindDeep("equipped"):SetActive(cannon.unlocked and Worn(cannon))
    object:FindDeep("level"):GetComponent("Text").text =
        cannon.unlocked and cannon.maxLevel > 1 and Config.StrFormat("string_cannon_raise_level", cannon.curLevel,
            cannon.maxLevel) or ""
    object:FindDeep("ready"):SetActive(cannon.unlocked and Config.CheckMaterial(cannon))
end

function Equipment:Refresh()
    for id, cell in pairs(self.cells) do self:RefreshCell(id, cell) end
    local cannon = self.selected and Config.GetCannon(self.selected)
    self:Find("stage").parent:FindDeep("preview"):SetActive(cannon ~= nil)
    for _, name in ipairs { "btnEquip", "btnRaise", "costs", "note" } do self:Find(name):SetActive(false) end
    self:Find("cannonName", "Text").text = cannon and Config.Str(cannon.name) or ""
    local series = cannon and Config.GetSeries(cannon.series_id)
    self:Find("series", "Text").text = series and Config.Str(series.series) or ""
    self:Find("levelText", "Text").text = ""
    self:Find("bonus", "Text").text = ""
    if not cannon then return end
    self:ShowPreview(cannon)
    if not cannon.unlocked then
        self:Find("bonus", "Text").text = self:BonusToCome(cannon)
        return self:ShowNote(self:HowToGet(cannon))
    end
    self:Find("bonus", "Text").text = Config.GetCannonUnlockedSpecialityDesc(cannon.cannonId, cannon.curLevel)
    self:Find("levelText", "Text").text = Config.StrFormat("string_cannon_raise_level", cannon.curLevel, cannon.maxLevel)
    self:ShowEquip(cannon)
    if cannon.curLevel >= cannon.maxLevel then return self:ShowNote(Config.Str "string_cannon_raise_top") end
    self:ShowCosts(cannon)
end

-- The preview follows the cannon's look at its level.
function Equipment:ShowPreview(cannon)
    local look = Config.GetCannonResStr(cannon.cannonId)
    if self.shown == look then return end
    self.shown = look
    -- The preview's own start loads its cannon too, and must not take this one away.
    self.combine.cannonId = cannon.cannonId
    self.combine:LoadCannon(cannon.cannonId, 1)
end

-- A cannon not yet owned has reached none of its bonus: what it would bring, dimmed.
function Equipment:BonusToCome(cannon)
    local first = cannon.speciality[1] and cannon.speciality[1][1]
    local speciality = first and Config.GetCannonSpeciality(first)
    return speciality and ("<color=%s>%s</color>"):format(DIMMED, speciality.desc) or ""
end

function Equipment:HowToGet(cannon)
    local method = cannon.method[1] and Config.GetCannonMethod(cannon.method[1])
    return method and Config.Str(method.desc) or Config.Str "string_cannon_raise_not_owned"
end

function Equipment:ShowNote(text)
    local note = self:Find("note")
    note:SetActive(true)
    note:GetComponent("Text").text = text
end

function Equipment:ShowEquip(cannon)
    local button = self:Find("btnEquip")
    button:SetActive(true)
    local worn = Worn(cannon) and Weapon.gunLevel == cannon.curLevel
    button:GetComponent("Button").interactable = not worn
    button:FindDeep("Text"):GetComponent("Text").text = Config.Str(worn and "string_yizhuangbei" or "string_zhuangbei")
end

-- What the next level takes: group n of the materials leads from level n, counting from 0.
local function NextCost(cannon)
    return cannon.material[cannon.curLevel + 1] or {}
end

function Equipment:ShowCosts(cannon)
    local costs = self:Find("costs")
    costs:SetActive(true)
    costs:FindDeep("caption"):GetComponent("Text").text =
        Config.StrFormat("string_cannon_raise_next", cannon.curLevel + 1)
    local cost = NextCost(cannon)
    for i = 1, MATERIALS do
        local cell, part = costs:FindDeep("material" .. i), cost[i]
        cell:SetActive(part ~= nil)
        if part then
            local have = Bag.GetItemCount(part.itemId)
            cell:FindDeep("icon"):GetComponent("Image").sprite =
                Asset.LoadSprite("atlas_icon", Config.GetItemIcon(part.itemId), true)
            cell:FindDeep("need"):GetComponent("Text").text = ("<color=%s>%s</color>/%s"):format(
                have < part.count and SHORT or ENOUGH, Utils.FormatNumber(have), Utils.FormatNumber(part.count))
        end
    end
    local button = self:Find("btnRaise")
    button:SetActive(true)
    button:GetComponent("Button").interactable = not self.raising
end

-- The laser and the drill fire from the cannon, so its look waits until they are over.
local function BusyCannonText()
    local seat = Game.playing and Game.players and Game.players.me
    if not seat then return nil end
    if seat.laserSkillId ~= 0 then return Config.Str "string_jigunagpaojieshuhoushiyong" end
    if seat.isDrill then return Config.Str "string_zuantoupaojieshuhoushiyong" end
end

function Equipment:OnEquip()
    local cannon = Config.GetCannon(self.selected)
    if not cannon or not cannon.unlocked then return end
    local busy = BusyCannonText()
    if busy then return MessageTip.Inst:Show(busy, 2) end
    NetSender.ChangeWeaponNew(cannon.cannonId, cannon.curLevel)
end

function Equipment:OnRaise()
    local cannon = Config.GetCannon(self.selected)
    if not cannon or not cannon.unlocked or self.raising then return end
    if not Config.CheckMaterial(cannon) then
        local short = {}
        for _, part in ipairs(NextCost(cannon)) do
            local missing = part.count - Bag.GetItemCount(part.itemId)
            local item = missing > 0 and Config.GetItem(part.itemId)
            if item then table.insert(short, Config.Str(item.itemName) .. "×" .. missing) end
        end
        return MessageBox.Inst:Show(Config.StrFormat("string_cannon_raise_short", table.concat(short, "、")))
    end
    self.raising = cannon.cannonId
    self:Find("btnRaise", "Button").interactable = false
    NetSender.SendFishMsg("game", "raise_cannon", { "cannon_id", cannon.cannonId })
end

function Equipment:OnRaised(args)
    local cannon = args[1]
    -- The server wears a raised cannon at its new level, as the seat at a table already shows it.
    if cannon.cannonId == Weapon.gunCrgId then Weapon.gunLevel = cannon.curLevel end
    Audio.PlayEffect("forge_battery")
    MessageTip.Inst:Show(Config.StrFormat("string_shengjiechenggong", cannon.curLevel), 2)
    self.shown = nil
    self:Refresh()
end

return Equipment
