-- Played by kills_test.cpp on a stand-in of its own process. At every launch it goes through the lobby's orders, claims
-- and draws from the first: each is sold or paid once, or up to a limit of its day, so that a pass that a kill cut short
-- and the passes after it end where one whole pass would. After every frame it prints the player, the wallet that the
-- lobby shows (gold, diamonds, conches), how often the server has logged it in, the step that it has reached and
-- whether the pass is over.
local wallet = HandlerPlayerProperty.inst
local logins = { user_info = 0, game_data = 0 }
for key in pairs(logins) do NetCenter.Listen(key, function() logins[key] = logins[key] + 1 end) end

local kDice, kCompass = 3564, 3559
local step, done = 0, 0

local lost = false
after_frame(function()
  lost = lost or not NetMonitor.Inst:CheckState()
  local known = scene() == "lobby" and Me.userId > 0 and logins.game_data > 0
  print(known and Me.userId or 0, wallet.gold, wallet.diamond, wallet.conch, math.min(logins.user_info, logins.game_data),
    step, done)
end)

local heard, refusals = {}, 0
local function hear(key)
  if heard[key] == nil then
    heard[key] = 0
    NetCenter.Listen(key, function() heard[key] = heard[key] + 1 end)
  end
end
-- A product that is sold out, or that the player cannot have, is refused before it is paid.
NetCenter.Listen("store_fish_order_transaction", function(message)
  if message.code ~= 0 then refusals = refusals + 1 end
end)

--- Sends a request as the lobby's windows do, and waits for its answer. A lost link leaves the step to the next pass.
local function ask(main, sub, params, answer, seconds)
  answer = answer or (main .. "_" .. sub)
  hear(answer)
  local before = heard[answer]
  NetSender.SendFishMsg(main, sub, params or {})
  return pcall(wait_until, function() return heard[answer] > before or not NetMonitor.Inst:CheckState() end,
    seconds or 5)
end

--- Orders a product of the shop. One for money is granted by the server, whose notice says so.
local function order(productId, answer)
  hear(answer)
  local before, refused = heard[answer], refusals
  NetSender.OrderTransaction(productId)
  return pcall(wait_until, function()
    if find "message_box/btnOk" then pcall(tap, "message_box/btnOk") end
    return heard[answer] > before or refusals > refused or not NetMonitor.Inst:CheckState()
  end, 5)
end

local PASS = {
  -- A pack of gold while the newcomer's little is all there is, and the lucky wheel that it offers, spun once. A spin
  -- that nothing offers gets no answer.
  function() if wallet.gold < 300000 then order("QV28G003002", "store_fish_buy") end end,
  function() ask("game", "luck_roulette_buy", {}, nil, 1) end,
  -- The shop: a first charge for money, the gift shelf's free package, a package sold once and one sold twice a day.
  function() order("QV28T000101", "prod_delivery") end,
  function() ask("game", "gift_store_free_get", { "productId", "QV28GIFTSTORE12001" }) end,
  function() order("QV28T000102", "store_fish_buy") end,
  function() order("QV28TEXGIFTSTORE12209", "store_fish_buy") end,
  function() order("QV28TEXGIFTSTORE12209", "store_fish_buy") end,
  -- A month card while none is held, and its reward of the day.
  function() if not Me.isMonthMember then order("QV28M000301", "store_fish_buy") end end,
  function() ask("game", "member_daily_reward") end,
  -- Growth gifts, each bought once, and each level of them claimed once.
  function()
    for _, package in ipairs { 1, 2 } do
      ask("growth_gift", "buy", { "packageId", package })
      for _, level in ipairs { 0, 100, 500, 1000, 5000, 10000, 50000, 100000 } do
        ask("growth_gift", "get", { "packageId", package, "levelId", level })
      end
    end
  end,
  -- The growth fund, sold once, and all of its due cells at once.
  function() order("QV28TEXGUF0198001", "store_fish_buy") end,
  function() ask("game", "grow_up_fund_get_reward", { "drawType", 2 }) end,
  -- The day's sign-in and three-day gift, the timed free coins and the season's free draw.
  function() ask("month_checkin_fish", "checkin_new") end,
  function() ask("game", "get_new_user_3day_gift_reward") end,
  function() ask("game", "get_free_coin_rewards", { "type", 1 }) end,
  function() ask("machine_storm", "season_card_daily_free_lottery") end,
  -- The shark hunt's free firecrackers of the day.
  function() ask("game", "getFirecracker") end,
  -- The board games: each roll pays a die or a compass while any is left, and then the day's treasure.
  function()
    for _ = 1, 40 do
      if Bag.GetItemCount(kDice) == 0 then break end
      ask("game", "monopoly_move")
    end
    ask("game", "monopoly_task_get")
  end,
  function()
    for _ = 1, 40 do
      if Bag.GetItemCount(kCompass) == 0 then break end
      ask("game", "pirate_move")
    end
    ask("game", "get_pirate_daily_reward")
  end,
  -- The hatchery's pits, each unlocked once.
  function() for _ = 1, 3 do ask("egg_collect", "unlock_position") end end,
}

-- A lost link ends in a box whose button tries again.
login()
while true do
  if find "message_box/btnOk" then
    pcall(tap, "message_box/btnOk")
    sleep(0.5)
  elseif scene() == "lobby" and NetMonitor.Inst:CheckState() and find "btnQuickStart" then
    -- The wallet of the login is shown for a moment before the pass changes it.
    sleep(0.5)
    -- A pass that lost its link starts again from the first step at the next login.
    lost = false
    for index, run in ipairs(PASS) do
      if lost then break end
      step = index
      run()
      if index == #PASS then done = done + 1 end
    end
    step = 0
    sleep(1)
  else
    sleep(0.2)
  end
end
