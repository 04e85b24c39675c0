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

function hostile.close_windows()
  if #windows() > 0 or find "message_box" then UIPopup.Clear() end
end

return hostile
