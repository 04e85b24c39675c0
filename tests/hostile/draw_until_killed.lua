-- Played by kills_test.cpp on a stand-in of its own process. At every launch it goes through the draws whose prizes
-- vary, in the lobby, and then through the claims at a table of the pearl event's room, from the first step. After
-- every frame it prints the player, the wallet that the game shows (gold, diamonds, conches), how often the server has
-- logged it in, the step that it has reached, how many passes are over, whether it is at rest (no request of its own
-- unanswered, and the answers' changes heard), and then each item of the bag as id:count.
local logins = { user_info = 0, game_data = 0 }
for key in pairs(logins) do NetCenter.Listen(key, function() logins[key] = logins[key] + 1 end) end

local kEggOfFirstGrade, kWireOffset = 3726, 10000
local kBoxOfWuji = 3451
local kRoom, kGoldenPig = 28005, 1580
-- The boss card whose game is the chests and the wheel; the other's is the mermaid's coins.
local kChests = 8201
-- The achievements that the account's counts have reached, lowest tier first: ten and a hundred fish, a hundred shots.
local kAchievements = { 10101, 10102, 10106 }
-- Long enough for the stand-in's next change of the wallet to arrive after an answer.
local kSettleSeconds = 0.5

local step, done, busy, settledAt = 0, 0, false, 0
-- A wing's change reaches the bag only with its next list: the game hears it as a reason to ask for the wings' times.
local wings_heard = false
NetCenter.Listen("game_update_wing_info", function() wings_heard = true end)

local lost = false
after_frame(function()
  lost = lost or not NetMonitor.Inst:CheckState()
  local known = scene() ~= "login" and Me.userId > 0 and logins.game_data > 0
  local items = {}
  for id, item in pairs(Bag.itemMap) do
    if item.count > 0 then items[#items + 1] = id .. ":" .. item.count end
  end
  table.sort(items)
  local rest = not busy and not wings_heard and Time.unscaledNow >= settledAt
  print(known and Me.userId or 0, Me.gold, Me.diamond, Me.conch, math.min(logins.user_info, logins.game_data),
    step, done, rest and 1 or 0, table.concat(items, " "))
end)

local heard, last = {}, {}
local function hear(key)
  if heard[key] == nil then
    heard[key] = 0
    NetCenter.Listen(key, function(message)
      heard[key] = heard[key] + 1
      last[key] = message
    end)
  end
end
hear "miniGame_draw"
hear "game_golden_pig_kill_reward"

--- Sends a request as the game's windows do, and waits for its answer, which it gives. A lost link, or a refusal that
--- gets no answer, leaves the step.
local function ask(send, answer, seconds)
  hear(answer)
  local before = heard[answer]
  busy = true
  send()
  local answered = pcall(wait_until, function() return heard[answer] > before or not NetMonitor.Inst:CheckState() end,
    seconds or 5)
  busy = false
  settledAt = Time.unscaledNow + kSettleSeconds
  return answered and heard[answer] > before and last[answer] or nil
end
local function hall(main, sub, params, answer, seconds)
  return ask(function() NetSender.SendFishMsg(main, sub, params or {}) end, answer or (main .. "_" .. sub), seconds)
end
local function at_table(sub, params, answer, seconds)
  return ask(function() NetSender.SendTableMsg("table_call2", sub, params or {}) end, answer or sub, seconds)
end
--- Tells the test of a claim that the stand-in has paid and must never pay again.
local function paid(what, answer)
  if answer then print("paid " .. what) end
end
--- An answer whose field is zero, or nil. A message that no record reads comes whole, with its result inside.
local function zero(field)
  return function(answer)
    local result = type(answer) == "table" and answer.result or answer
    return result and result[field] == 0 and result or nil
  end
end
local ok_code, ok_reason = zero "code", zero "reason"

--- Asks for the bag's list, as the bag does when it opens, once a wing has changed.
local function list_bag_after_wings()
  if not wings_heard then return end
  ask(function() NetSender.SendHallMsg("item", "list", {}) end, "item_list")
  wings_heard = false
end

--- Closes what the game opened by itself over the lobby or the table: the level-up's gift, the windows of the
--- answers that the pass heard, the offers of a broke player.
local function close_windows()
  if find "level_up/btnGet" then pcall(tap, "level_up/btnGet") end
  for _ = 1, 5 do
    if #windows() == 0 then return end
    back()
    sleep(0.5)
  end
end

--- The mermaid's coins, turned until the game ends.
local function play_mermaid()
  wait "mermaid"
  for loc = 0, 11 do
    local before = heard.miniGame_draw
    if find "level_up/btnGet" then tap "level_up/btnGet" end
    tap("mermaid/coin" .. loc)
    wait_until(function() return heard.miniGame_draw > before end)
    if last.miniGame_draw.isEnd == 1 then break end
  end
  wait_gone("mermaid", 20)
end

--- The phantom chief's chests: one opened, which sets the stake, and then his wheel spun. The window has no way out
--- but the game's end.
local function play_chests()
  wait "phantom_chief"
  local before = heard.miniGame_draw
  if find "level_up/btnGet" then tap "level_up/btnGet" end
  tap "phantom_chief/box2"
  wait_until(function() return heard.miniGame_draw > before end)
  wait("phantom_chief/btnStart", 15)
  tap "phantom_chief/btnStart"
  wait_gone("phantom_chief", 30)
end

--- Leaves the table for the lobby.
local function leave()
  close_windows()
  tap "btnShowMenu"
  tap "btnLeave"
  tap "btnOk"
  wait_scene "lobby"
  wait "btnQuickStart"
end

local PASS = {
  -- The discount reel that the broke newcomer is offered: its dearer pack, and the stops that it drew.
  function()
    ask(function() NetSender.OrderTransaction("QV28TEXBRUPT1201") end, "store_fish_buy")
    hall("game", "discount_gift_lottery", {}, nil, 1)
  end,
  -- The lucky strike: the free draw, crystals, a draw of one stop and one of five, and the ladder's boxes.
  function() hall("game", "second_anniversary_lottery_info") end,
  function() paid("free strike", zero "res_code"(hall("game", "second_anniversary_lottery_reward", { "lottery_type", 0 }))) end,
  function() hall("game", "second_anniversary_buy_egg", { "buyCount", 6 }) end,
  function() hall("game", "second_anniversary_lottery_reward", { "lottery_type", 1 }) end,
  function() hall("game", "second_anniversary_lottery_reward", { "lottery_type", 2 }) end,
  function()
    for index = 0, 3 do
      paid("strike box " .. index, ok_code(hall("game", "second_anniversary_lottery_lock_box_reward", { "index", index })))
    end
  end,
  -- The hatchery: a pit more while any is for sale, an egg hatched at once for diamonds, and two eggs merged.
  function()
    local pit = ok_code(hall("egg_collect", "unlock_position"))
    paid("pit " .. (pit and pit.max_unlock or 0), pit)
  end,
  function()
    hall("egg_collect", "start_hatch", { "position", 1, "item_id", kEggOfFirstGrade + kWireOffset })
    hall("egg_collect", "get_hatch_rewards", { "position", 1, "is_accelerate", 1 })
  end,
  function()
    local egg = kEggOfFirstGrade + kWireOffset
    hall("egg_collect", "egg_synthesize", { "item_id1", egg, "item_id2", egg })
  end,
  -- The shark hunt: the day's free torpedoes, a hit of one, ten bought and a hit of ten.
  function() paid("free torpedoes", ok_reason(hall("game", "getFirecracker"))) end,
  function() hall("game", "hitNian", { "hitTimes", 1, "hitType", "big" }) end,
  function() hall("game", "buyFirecrackerByConch", { "buyCount", 10 }) end,
  function() hall("game", "hitNian", { "hitTimes", 10, "hitType", "big" }) end,
  -- Cannon gift boxes: two bought, and all that are held opened.
  function() hall("gunbox", "buy_product", { "product_id", "gunbox_wuji", "buy_count", 2 }) end,
  function()
    local boxes = Bag.GetItemCount(kBoxOfWuji)
    if boxes > 0 then
      hall("gunbox", "open_box", { "kind_id", kBoxOfWuji + kWireOffset, "open_times", boxes })
    end
  end,
  -- The lucky wheel of a gold pack, spun and seen; a spin that nothing offers gets no answer.
  function()
    ask(function() NetSender.OrderTransaction("QV28G003002") end, "store_fish_buy")
    hall("game", "luck_roulette_buy", {}, nil, 1)
    hall("game", "close_luck_roulette_settle_tip")
  end,
  -- The pearl event's room, once the windows that the lobby opened by itself are closed.
  function()
    busy = true
    close_windows()
    local sat = pcall(enter_room, kRoom)
    sat = sat and pcall(wait_gone, "loading", 20)
    busy = false
    settledAt = Time.unscaledNow + kSettleSeconds
    return sat
  end,
  -- Every cannon that is left unlocked, one after another until the next is refused, so that a pass leaves none
  -- locked wherever the kills cut the passes before it; then a few seconds of shots whose catches level the player up
  -- and drop pearls; then the boxes of the big catches are claimed.
  function()
    for _ = 1, 10 do
      local unlocked = ok_reason(at_table("gup"))
      if not unlocked then break end
      paid("cannon " .. unlocked.gLv, unlocked)
    end
  end,
  function()
    busy = true
    hold(0, 60, 3)
    sleep(4)
    busy = false
    settledAt = Time.unscaledNow + kSettleSeconds
  end,
  -- The golden pig, which comes soon after the table opens, shot until it falls and pays its spin into a box.
  function()
    local before = heard.game_golden_pig_kill_reward
    busy = true
    pcall(wait_until, function()
      local world = BattleWorld.current
      for _, node in ipairs(world:GetFishesInScreen()) do
        if node.fishResId == kGoldenPig then
          if find "level_up/btnGet" then pcall(tap, "level_up/btnGet") end
          local at = world:GetFishPosUI(node.fishId)
          hold(math.max(-400, math.min(400, at.x)), math.max(-150, math.min(200, at.y)), 0.5)
          break
        end
      end
      return heard.game_golden_pig_kill_reward > before
    end, 30)
    sleep(4) -- the last bullets land, and their catches are heard
    busy = false
    settledAt = Time.unscaledNow + kSettleSeconds
  end,
  -- Its show: the turntable, and then the win counted up, whose end claims the box. Until then the stand-in keeps
  -- the prize in the box, and a game that dies has it paid when the stand-in sees the player go.
  function()
    busy = true
    pcall(wait, "golden_pig_reward", 5)
    pcall(wait_gone, "golden_pig_reward", 40)
    pcall(wait, "pig_lucky", 10)
    pcall(wait_gone, "pig_lucky", 20)
    sleep(2)
    busy = false
    settledAt = Time.unscaledNow + kSettleSeconds
  end,
  -- The bonus lottery, once its five fish are in.
  function() at_table("lottery_task", {}, nil, 2) end,
  -- A boss card's game, whichever the card starts, played in its window until the game ends.
  function()
    local start = at_table("miniGame", { "subAction", "start" }, "mini_game_start")
    if not start or start.reason ~= 0 then return end
    busy = true
    pcall(start.cardId == kChests and play_chests or play_mermaid)
    busy = false
    settledAt = Time.unscaledNow + kSettleSeconds
  end,
  -- The achievements reached, the day's boxes, and the pearl tasks that are full.
  function()
    for _, id in ipairs(kAchievements) do
      paid("achievement " .. id, ok_code(hall("game", "get_achievement_reward", { "achievement_id", id, "main_id", 1 })))
    end
  end,
  function()
    local day = hall("daily_quest", "update")
    if not day then return end
    local claimed = {}
    for _, level in ipairs(day.gotReward) do claimed[level] = true end
    for level = 1, 5 do
      -- A box that is locked or open already gets no answer.
      if not claimed[level] then paid("day box " .. level, hall("daily_quest", "reward", { "rewardLevel", level }, nil, 1)) end
    end
  end,
  function()
    for _ = 1, 5 do
      local info = hall("game", "notify_peal_task_info")
      if not info then break end
      local task = info.taskInfo
      if task.current_peal_count < task.require_peal_count then break end
      local reward = hall("game", "peal_present_reward", { "task_id", task.task_id })
      if not reward or not reward.success then break end
      paid("pearl task " .. task.task_id, reward)
    end
  end,
  -- Back to the lobby.
  function()
    busy = true
    local left = pcall(leave)
    busy = false
    settledAt = Time.unscaledNow + kSettleSeconds
    return left
  end,
}

-- A lost link ends in a box whose button tries again.
login()
while true do
  if find "message_box/btnOk" and text "message_box/tips" == Config.Str("string_super_vip_gift_waits") then
    -- The super VIP's gift of the day is left for later, so that a login changes no goods but what the kill left.
    pcall(tap, "message_box/btnCancel")
    sleep(0.5)
  elseif find "message_box/btnOk" then
    pcall(tap, "message_box/btnOk")
    sleep(0.5)
  elseif scene() == "game" and not busy then
    -- A launch that found the player at a table, or a link lost there: the pass starts again from the lobby.
    pcall(leave)
    sleep(0.5)
  elseif scene() == "lobby" and NetMonitor.Inst:CheckState() and find "btnQuickStart" then
    -- The wallet of the login is shown for a moment before the pass changes it.
    sleep(0.5)
    -- A pass that lost its link starts again from the first step at the next login.
    lost = false
    for index, run in ipairs(PASS) do
      if lost then break end
      step = index
      if run() == false then break end
      if index == #PASS then done = done + 1 end
      -- A moment at rest, when the wallet shown is the one that the stand-in keeps.
      list_bag_after_wings()
      sleep(kSettleSeconds + 0.2)
      list_bag_after_wings()
    end
    step = 0
    sleep(1)
  else
    sleep(0.2)
  end
end
