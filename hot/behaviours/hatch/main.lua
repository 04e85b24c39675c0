-- The hatching window: eggs from the bag go into pits and ripen by the server's clock, a ripe egg pays its rewards (an
-- unripe one for diamonds), further pits are bought with conches, two eggs of one grade merge, and the book shows every
-- egg there is. The server decides all of it; this shows the model that its replies keep.
local HatchMain = require("frame.behaviour"):Extend()

local PITS, EGG_KINDS, BOOK_SLOTS, BOOK_ROW, MATES = 4, 7, 25, 9, 3
local IDS_PER_GRADE = 1000
local SECONDS_A_DIAMOND = 60 -- the server's price of hurrying an egg
local TABS = { "tabHatch", "tabMerge", "tabBook" }

local function gradeOf(eggId) return eggId // IDS_PER_GRADE end
local function eggIcon(grade) return Asset.LoadSprite("atlas_icon", "icon_egg_" .. grade, true) end
local function clock(seconds)
    return string.format("%02d:%02d:%02d", seconds // 3600, seconds // 60 % 60, seconds % 60)
end

function HatchMain:Awake()
    self.pits, self.cells, self.shownEggs = {}, {}, {}
    for i = 1, PITS do
        local pit = self:Find("pit" .. i)
        self.pits[i] = pit
        self:OnClick("pit" .. i, function() self:OnPit(i) end)
    end
    for grade = 1, EGG_KINDS do
        self.cells[grade] = self:Find("eggs/egg" .. grade)
        self:OnClick("eggs/egg" .. grade, function() self:OnEgg(grade) end)
    end
    for index, name in ipairs(TABS) do
        self:Find(name, "Toggle").onValueChanged = self:Bind(function(_, on)
            if on then self:OnTab(index - 1) end
        end)
    end
    self:OnClick("btnMerge", self.OnMerge)
    self.hint = self:Find("hatchPage/hint", "Text")
    self.unlockPrices = {}
    self.mergeCosts = {}
    self:ListenMessage("egg_collect_get_static_info", self.OnStaticInfo)
    self:Listen("hatch_total_info", self.Refresh)
    self:Listen("hatch_update_egg_list ", self.Refresh) -- the blank is part of the name
    self:Listen("hatch_unclock_position ", self.Refresh)
    self:Listen("hatch_get_hatch_reward", self.OnRewards)
    self:Listen("hatch_synthesize_success", self.OnMerged)
    self:Listen("hatch_update_players", self.ShowMates)
    Hatch.tabType = 0
    Hatch.synthesizeData:ClearData()
    Hatch.isWaitPutEgg = false
    Hatch.InitEggItem()
    NetSender.GetHatchStaticInfo()
    -- The egg button opens the window on the total info that it asked for; a bag or a notice opens it first.
    if not Hatch.isShowWindow then NetSender.GetHatchTotalInfo() end
    Hatch.isShowWindow = false
    self:BuildBook()
    self:Refresh()
    self:ShowMates()
    self:Run(function()
        while true do
            self:Wait(1)
            self:ShowPits()
            self:ShowMates()
        end
    end)
end

function HatchMain:OnStaticInfo(message)
    local info = (message.result or message).res or {}
    self.unlockPrices = {}
    for i, price in ipairs(info.unlock_prices or {}) do self.unlockPrices[i] = price.count end
    for _, mature in ipairs(info.mature or {}) do self.mergeCosts[mature.star] = mature.synthesize_cost end
    self:ShowPits()
    self:ShowMerge()
end

-- The bag's eggs by grade, with their items.
function HatchMain:EggsByGrade()
    local byGrade = {}
    for _, item in ipairs(Hatch.eggItems) do
        local grade = tonumber(item.icon:sub(-1))
        if grade then byGrade[grade] = item end
    end
    return byGrade
end

function HatchMain:Refresh()
    local eggs = self:EggsByGrade()
    local any = false
    for grade = 1, EGG_KINDS do
        local item = eggs[grade]
        local cell = self.cells[grade]
        cell:FindDeep("count"):GetComponent("Text").text = item and tostring(item.count) or "0"
        cell:GetComponent("Button").interactable = item ~= nil
        cell:FindDeep("icon"):GetComponent("Image").color = item and Color(1, 1, 1, 1) or Color(0.45, 0.45, 0.5, 1)
        any = any or item ~= nil
    end
    if self.picked and not eggs[self.picked] then self.picked = nil end
    local empty = not any and Hatch.tabType ~= 2
    self:Find("empty").active = empty
    self:Find("hatchPage/hint").active = not empty and Hatch.tabType == 0
    self:Find("mergeHint").active = not empty
    self:ShowPicked()
    self:ShowPits()
    self:ShowMerge()
end

function HatchMain:ShowPicked()
    for grade = 1, EGG_KINDS do
        self.cells[grade]:FindDeep("selected").active = grade == self.picked
            or (Hatch.tabType == 1 and self:IsChosen(grade))
    end
    if self.picked then
        local item = Config.GetItem(self:EggsByGrade()[self.picked].itemId)
        self.hint.text = Config.StrFormat("string_hatch_picked", Config.Str(item.itemName))
    else
        self.hint.text = Config.Str "string_hatch_pick_egg"
    end
end

-- The pit of that number, if it is unlocked.
local function pitAt(position)
    for _, pit in ipairs(Hatch.hatchPits) do
        if pit.pos == position then return pit end
    end
    return nil
end

local function secondsLeft(pit)
    return math.max(pit.start_time + pit.left - Utils.GetTimeStamp(), 0)
end

function HatchMain:ShowPits()
    for i = 1, PITS do
        local view, pit = self.pits[i], pitAt(i)
        local state = view:FindDeep("state"):GetComponent("Text")
        local egg = view:FindDeep("egg")
        view:FindDeep("locked").active = pit == nil
        egg.active = pit ~= nil and pit.eggId > 0
        local shownEgg = pit and pit.eggId or 0
        if self.shownEggs[i] ~= shownEgg then
            self.shownEggs[i] = shownEgg
            Hatch.AddEggEffect(view:FindDeep("dress"), shownEgg)
        end
        if not pit then
            local price = self.unlockPrices[i - Hatch.unclock_num]
            state.text = (i == Hatch.unclock_num + 1 and price) and Config.StrFormat("string_hatch_unlock", price) or ""
        elseif pit.eggId == 0 then
            state.text = Config.Str "string_hatch_free"
        else
            egg:GetComponent("Image").sprite = eggIcon(gradeOf(pit.eggId))
            local left = secondsLeft(pit)
            state.text = left > 0 and clock(left) or Config.Str "string_hatch_ripe"
        end
    end
end

-- The mystical eggs of those seated at the table with the player, the oldest first.
function HatchMain:MatesEggs()
    local eggs = {}
    if not (Game.playing and Game.players) then return eggs end
    for userId, list in pairs(Hatch.mysticalEggList) do
        local mate = userId ~= Me.userId and Game.players:Get(userId)
        if mate then
            for _, egg in ipairs(list) do table.insert(eggs, { name = mate.name, egg = egg }) end
        end
    end
    table.sort(eggs, function(a, b) return a.egg.sts < b.egg.sts end)
    return eggs
end

function HatchMain:ShowMates()
    local eggs = self:MatesEggs()
    self:Find("hatchPage/mates").active = #eggs > 0
    for i = 1, MATES do
        local row, entry = self:Find("hatchPage/mates/mate" .. i), eggs[i]
        row.active = entry ~= nil
        if entry then
            local grade = gradeOf(entry.egg.eggId)
            local mature = Hatch.GetMatureInfo(grade)
            row:FindDeep("egg"):GetComponent("Image").sprite = eggIcon(grade)
            row:FindDeep("name"):GetComponent("Text").text = entry.name
            local left = mature and math.max(entry.egg.sts + mature.cost_count - Utils.GetTimeStamp(), 0)
            row:FindDeep("left"):GetComponent("Text").text = not left and ""
                or left > 0 and clock(left) or Config.Str "string_hatch_ripe"
        end
    end
end

function HatchMain:OnTab(tab)
    Audio.PlayEffect("common_click")
    Hatch.tabType = tab
    self.picked = nil
    Hatch.synthesizeData:ClearData()
    self:Find("eggs").active = tab ~= 2
    self:Refresh()
end

function HatchMain:OnEgg(grade)
    Audio.PlayEffect("common_click")
    if Hatch.tabType == 1 then return self:ChooseForMerge(grade) end
    self.picked = self.picked ~= grade and grade or nil
    Hatch.isWaitPutEgg = self.picked ~= nil
    self:ShowPicked()
end

function HatchMain:OnPit(position)
    Audio.PlayEffect("common_click")
    Hatch.curPitPosition = position
    local pit = pitAt(position)
    if not pit then
        if position ~= Hatch.unclock_num + 1 then return end
        local price = self.unlockPrices[position - Hatch.unclock_num] or 0
        return MessageBox.Inst:Show(function() NetSender.GetHatchUnclockPosition() end, nil,
            Config.StrFormat("string_hatch_unlock_ask", price, position))
    end
    if pit.eggId == 0 then
        if not self.picked then return MessageTip.Inst:Show(Config.Str "string_hatch_pick_first", 2) end
        local item = self:EggsByGrade()[self.picked]
        NetSender.GetStartHatch(position, Config.GetServeId(item.itemId), false)
        self.picked = nil
        Hatch.isWaitPutEgg = false
        return
    end
    local left = secondsLeft(pit)
    if left <= 0 then return NetSender.GetHatchRewards(position, 0) end
    local diamonds = (left + SECONDS_A_DIAMOND - 1) // SECONDS_A_DIAMOND
    MessageBox.Inst:Show(function() NetSender.GetHatchRewards(position, 1) end, nil,
        Config.StrFormat("string_hatch_speed_ask", diamonds))
end

function HatchMain:OnRewards(args)
    local rewards = args[2]
    if rewards and #rewards > 0 then GameReward.ShowReward(rewards) end
end

-- The merge: two eggs of one grade.
function HatchMain:IsChosen(grade)
    for _, chosen in ipairs(Hatch.synthesizeData.itemList) do
        if chosen == grade then return true end
    end
    return false
end

function HatchMain:ChooseForMerge(grade)
    local data = Hatch.synthesizeData
    local chosen = #data.itemList
    local held = self:EggsByGrade()[grade]
    if chosen > 0 and data.star ~= grade then return MessageTip.Inst:Show(Config.Str "string_hatch_merge_same", 2) end
    if chosen >= 2 or (chosen == 1 and held.count < 2) then
        data:DelItem(grade)
    else
        data:AddItem(grade, grade)
    end
    self:ShowPicked()
    self:ShowMerge()
end

function HatchMain:ShowMerge()
    local data = Hatch.synthesizeData
    for slot = 1, 2 do
        local icon = self:Find("slot" .. slot .. "/icon", "Image")
        icon.sprite = data.itemList[slot] and eggIcon(data.itemList[slot]) or nil
    end
    local ready = #data.itemList == 2 and data.star < EGG_KINDS
    self:Find("result/icon", "Image").sprite = ready and eggIcon(data.star + 1) or nil
    local button = self:Find("btnMerge", "Button")
    button.interactable = ready
    self:Find("btnMerge/Text", "Text").text = Config.StrFormat("string_hatch_merge", Utils.FormatNumber(
        self.mergeCosts[data.star] or 0))
end

function HatchMain:OnMerge()
    Audio.PlayEffect("common_click")
    local data = Hatch.synthesizeData
    local item = self:EggsByGrade()[data.star]
    if #data.itemList ~= 2 or not item then return end
    local serveId = Config.GetServeId(item.itemId)
    NetSender.GetHatchEggSynthesize(serveId, serveId)
end

function HatchMain:OnMerged(args)
    MessageTip.Inst:Show(Config.Str(args[1] and "string_hatch_merge_won" or "string_hatch_merge_lost"), 2)
    Hatch.synthesizeData:ClearData()
    self:Refresh()
end

-- The book: every egg there is, in its grade's light; a tap tells what it may hold.
function HatchMain:BuildBook()
    local book = self:Find("book")
    for slot = 1, BOOK_SLOTS do
        local eggId = Hatch.eggBookList[slot] or 0
        local cell = Asset.LoadPrefab(book, "ui_hatch", "hatch_book_cell")
        local column, row = (slot - 1) % BOOK_ROW, (slot - 1) // BOOK_ROW
        cell.localPosition = Vec3((column - (BOOK_ROW - 1) / 2) * 84, 100 - row * 86, 0)
        local icon = cell:FindDeep("icon"):GetComponent("Image")
        if eggId > 0 then
            icon.sprite = eggIcon(gradeOf(eggId))
            Hatch.AddEggEffect(cell:FindDeep("dress"), eggId)
            cell:GetComponent("Button").onClick = self:Bind(function() self:OnBookEgg(eggId) end)
        else
            cell:FindDeep("caption"):GetComponent("Text").text = Config.Str "string_hatch_book_empty"
        end
    end
end

function HatchMain:OnBookEgg(eggId)
    local tips = Hatch.eggTipsDict[eggId]
    if not tips or #tips == 0 then return end
    local lines = {}
    for _, tip in ipairs(tips) do table.insert(lines, tip.reward .. "  " .. tip.probability) end
    self:Find("bookTip", "Text").text = table.concat(lines, "   ")
end

return HatchMain
