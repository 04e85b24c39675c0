-- The bag by touch: every action that the stand-in's items offer, with the bag and the wallet equal to the server's
-- after each, counts that are never sent at 0, and one gift for one tap.
standin.set { vip = 3, diamonds = 1000, items = {
  [3106] = 3, [3111] = 12, [3110] = 11, [3516] = 1, [3536] = 1, [3591] = 11, [3592] = 1, [3550] = 1, [3594] = 1 } }
login()
local wallet = HandlerPlayerProperty.inst

-- The client has heard all that the server holds.
local function settle(...)
  local items = { ... }
  wait_until(function()
    for _, id in ipairs(items) do
      if Bag.GetItemCount(id) ~= standin.item(id) then return false end
    end
    return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds()
  end, 20)
end

local function choose(id)
  tap("item_" .. id)
  sleep(0.2)
end

local function ok_box()
  wait "message_box"
  tap "message_box/btnOk"
  wait_gone "message_box"
end

local function close_reward()
  wait "reward_5"
  sleep(0.6)
  tap "reward_5/btnClose"
  wait_gone "reward_5"
end

tap "btnPack"
wait "bag/item_3106"
sleep(0.6)
shot "bag"
