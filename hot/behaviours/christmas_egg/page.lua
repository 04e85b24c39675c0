-- The Christmas eggs' page of the activity centre: three nests, each with its egg, its level and the prize it opens
-- to; the draw, the snowflakes held and their purchase; the day's login gift, the tasks and the way to the ranking.
-- The server decides every draw and prize; the page shows what `services/christmas_egg.lua` last heard.
local Page = require("frame.behaviour"):Extend()

local Eggs = require "services.christmas_egg"
local Claims = require "frame.claims"

-- A level raises the egg a little on its straw; at the top level it still stands clear of the nest's frame.
local GROWTH = 0.03
-- A drawn or raised egg swells and settles.
local POP_SECONDS, POP = 0.4, 0.25

function Page:Awake()
    self.nests = {}
    for nest = 1, Eggs.NESTS do
        local node = self:Find("nest" .. nest)
        self.nests[nest] = {
            egg = node:FindDeep("egg"),
            image = node:FindDeep("egg/image"):GetComponent("Image"),
            empty = node:FindDeep("empty"),
            level = node:FindDeep("level"):GetComponent("Text"),
            cost = node:FindDeep("cost"):GetComponent("Text"),
            prize = node:FindDeep("prize"),
            levelUp = node:FindDeep("btnLevelUp"):GetComponent("Button"),
            open = node:FindDeep("btnOpen"):GetComponent("Button"),
        }
        self:OnClick("nest" .. nest .. "/btnLevelUp", function() self:LevelUp(nest) end)
        self:OnClick("nest" .. nest .. "/btnOpen", function() self:Press(function() Eggs.Open(nest) end) end)
    end
    self.tasks = {}
    for row = 1, 3 do
        local node = self:Find("task" .. row)
        self.tasks[row] = node
        self:OnClick("task" .. row .. "/btnClaim", function()
            local task = self.shownTasks and self.shownTasks[row]
            if task then self:Press(function() Eggs.ClaimTask(task.Id) end) end
        end)
    end
    self:OnClick("btnDraw", self.Draw)
    self:OnClick("btnBuy", self.Buy)
    self:OnClick("btnGift", function() self:Press(Eggs.TakeGift) end)
    self:OnClick("btnRank", function()
        Audio.PlayEffect("common_click")
        UIPopup.Load("ui_activity_christmas_egg", "christmas_egg_rank", true)
    end)
    self:Listen("christmas_egg_refresh", self.Show)
    self:Listen("christmas_egg_drawn", function(_, args) self:Pop(args[1]) end)
    self:Listen("christmas_egg_raised", function(_, args) self:Pop(args[1]) end)
    self:Show()
    Eggs.Ask()
end

function Page:Press(send)
    Audio.PlayEffect("common_click")
    send()
end

function Page:Draw()
    Audio.PlayEffect("common_click")
    -- A full set of nests or too few snowflakes is told at once; the server says the same if asked.
    if not Eggs.FreeNest() then return Eggs.Tell(Config.Str "string_christmas_egg_full") end
    if Eggs.flakes < (Eggs.prices.draw or 0) then return Eggs.Tell(Config.Str "string_christmas_egg_poor") end
    Eggs.Draw()
end

-- Asks first: the conches are the player's to agree to spend.
function Page:Buy()
    Audio.PlayEffect("common_click")
    local prices, info = Eggs.prices, Eggs.info and Eggs.info.info2
    MessageBox.Inst:Show(Eggs.Buy, nil, Config.StrFormat("string_christmas_egg_buy_ask", prices.pack_price or 0,
        prices.pack or 0, info and info.buyYubiLeftTimes or 0))
end

function Page:LevelUp(nest)
    Audio.PlayEffect("common_click")
    local egg = Eggs.EggIn(nest)
    local cost = egg and Eggs.LevelCost(egg.level)
    if cost and Eggs.flakes < cost then return Eggs.Tell(Config.Str "string_christmas_egg_poor") end
    Eggs.LevelUp(nest)
end

function Page:Show()
    local info = Eggs.info and Eggs.info.info2
    self:Find("date", "Text").text = info and
        Config.StrFormat("string_christmas_egg_date", Utils.Timestamp2Range(info.startTime, info.endTime)) or ""
    self:Find("flakes", "Text").text = Utils.FormatNumber(Eggs.flakes)
    local prices = Eggs.prices
    self:Find("drawCost", "Text").text = prices.draw and Config.StrFormat("string_christmas_egg_draw_cost", prices.draw) or ""
    self:Find("buyHint", "Text").text = info and prices.pack and
        Config.StrFormat("string_christmas_egg_buy_hint", prices.pack_price, prices.pack, info.buyYubiLeftTimes) or ""
    self:Find("btnBuy", "Button").interactable = info ~= nil and info.buyYubiLeftTimes > 0
    self:Find("score", "Text").text = Config.StrFormat("string_christmas_egg_score", Eggs.score)
    for nest, view in ipairs(self.nests) do self:ShowNest(nest, view) end
    self:ShowGift()
    self:ShowTasks(info and info.Tasks or {})
end

function Page:ShowNest(nest, view)
    local egg = Eggs.EggIn(nest)
    view.egg.active, view.empty.active = egg ~= nil, egg == nil
    view.levelUp.object.active, view.open.object.active = egg ~= nil, egg ~= nil
    local prize = egg and egg.prize and egg.prize[1]
    Claims.ShowInCell(view.prize, prize and { id = Config.GetItemId(prize.name), count = prize.count })
    if not egg then
        view.level.text, view.cost.text = "", ""
        return
    end
    view.image.sprite = "christmas_egg/egg_" .. egg.eggId
    local scale = self:ScaleOf(nest)
    view.egg.localScale = Vec3(scale, scale, 1)
    local cost = Eggs.LevelCost(egg.level)
    view.level.text = Config.StrFormat("string_christmas_egg_level", egg.level)
    view.cost.text = cost and Config.StrFormat("string_christmas_egg_level_cost", cost) or Config.Str "string_christmas_egg_top"
    view.levelUp.interactable = cost ~= nil
end

function Page:ScaleOf(nest)
    local egg = Eggs.EggIn(nest)
    return 1 + GROWTH * ((egg and egg.level or 1) - 1)
end

-- The egg's size follows its level as the state arrives during the swell.
function Page:Pop(nest)
    local egg = self.nests[nest] and self.nests[nest].egg
    if not egg then return end
    Tweens.Kill(egg)
    Tweens.Number(egg, 0, 1, POP_SECONDS, function(t)
        local scale = self:ScaleOf(nest) * (1 + POP * math.sin(math.pi * t))
        egg.localScale = Vec3(scale, scale, 1)
    end)
end

function Page:ShowGift()
    local gift = Eggs.gift
    Claims.ShowInCell(self:Find("gift"), gift and { id = Config.GetItemId(gift.name), count = gift.count })
    self:Find("btnGift"):SetActive(gift ~= nil and not Eggs.giftTaken)
    self:Find("giftTaken"):SetActive(Eggs.giftTaken)
end

-- Each task's goal and prize, and its claim once full; a task that the cannon has not opened says what opens it.
function Page:ShowTasks(tasks)
    self.shownTasks = tasks
    local multiple = Config.GetWeapon(Me.weaponId).multiple
    for row, node in ipairs(self.tasks) do
        local task = tasks[row]
        node.active = task ~= nil
        if task then
            local rule = Eggs.taskRules[task.Id] or {}
            node:FindDeep("goal"):GetComponent("Text").text =
                Config.StrFormat("string_christmas_egg_task", rule.goal or 0, rule.count or 0, rule.goal or 0)
            node:FindDeep("prize"):GetComponent("Text").text =
                Config.StrFormat("string_christmas_egg_task_prize", rule.flakes or 0)
            local claimable = task.hasReward == 1
            node:FindDeep("btnClaim").active = claimable
            local state = ""
            if task.finished == 1 and not claimable then
                state = Config.Str "string_christmas_egg_task_done"
            elseif not claimable and multiple < task.activeTaskGunLevel then
                state = Config.StrFormat("string_christmas_egg_task_locked", task.activeTaskGunLevel)
            end
            node:FindDeep("state"):GetComponent("Text").text = state
        end
    end
end

return Page
