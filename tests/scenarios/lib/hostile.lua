-- Damaged replies for every routing key, in a place that is restored whenever one of them has ended it.
local hostile = {}

local ITEMS_AND_KINDS = { 1, 2, 3, 100, 1001, 1401, 1501, 2001, 2005, 3101, 3102, 5101, 5102, 5103, 5104, 28001 }

-- These end the session by design; lost_link.lua plays them.
local ENDINGS = { logout = true, socket_closed = true }

-- `restore` brings the player back to the place; `live_ids` gives numbers that mean something there now.
function hostile.sweep(restore, live_ids)
  expect_errors ""
  for round = 1, rounds(1, 40) do
    for _, key in ipairs(reply_keys()) do
      if not ENDINGS[key] then
        restore()
        local ids = live_ids and live_ids() or {}
        table.move(ITEMS_AND_KINDS, 1, #ITEMS_AND_KINDS, #ids + 1, ids)
        feed_hostile(key, rounds(8, 25), round, ids)
      end
    end
    sleep(8)
  end
end

-- Opens the template and gives the keys that it began to hear, or nothing when it cannot open here.
local function keys_heard_by(name)
  local before, new = {}, {}
  for _, key in ipairs(reply_keys()) do before[key] = true end
  if pcall(spawn, name, UIPopup.inst.canvas) then
    sleep(0.1)
    for _, key in ipairs(reply_keys()) do
      if not before[key] and not ENDINGS[key] then table.insert(new, key) end
    end
  end
  UIPopup.Clear()
  return new
end

-- A window hears some replies only while it is open: each is fed, with its window open, the keys that it hears.
function hostile.sweep_windows(restore, live_ids)
  expect_errors ""
  local windows, fed = {}, {}
  for _, name in ipairs(templates("ui/")) do
    if not name:find("^ui/guide/") and not name:find("^ui/boot/") then
      restore()
      local keys = keys_heard_by(name)
      if #keys > 0 then
        table.insert(windows, { name = name, keys = keys })
        overhear_replies() -- opened again, the window asks again, and the true answers are a start for damage
      end
    end
  end
  for round = 1, rounds(1, 40) do
    for _, window in ipairs(windows) do
      restore()
      spawn(window.name, UIPopup.inst.canvas)
      sleep(0.5)
      for _, key in ipairs(window.keys) do
        local ids = live_ids and live_ids() or {}
        table.move(ITEMS_AND_KINDS, 1, #ITEMS_AND_KINDS, #ids + 1, ids)
        feed_hostile(key, rounds(8, 25), round, ids)
        table.insert(fed, ("%s (%s)"):format(key, window.name))
      end
      UIPopup.Clear()
    end
    if round == 1 then print(("%d keys heard by windows alone: %s"):format(#fed, table.concat(fed, ", "))) end
  end
end

function hostile.close_windows()
  if #windows() > 0 or find "message_box" then UIPopup.Clear() end
end

return hostile
