-- Plays the pinball boards by touch.
local pinball = {}

-- Launches from the slot once the board is free again, and waits until the ball has landed and the counter rolled.
function pinball.launch(board, slot)
    wait(board .. "/arrow", 15)
    tap(board .. "/slot" .. slot)
    wait_gone(board .. "/arrow", 2)
    wait(board .. "/ball", 5)
    wait_gone(board .. "/ball", 20)
end

-- Takes what the game won, turns the offer of another down and leaves the window; `shoot` names a picture of the win.
function pinball.finish(window, shoot)
    wait("ballinko_pro_reward", 40)
    sleep(0.6)
    if shoot then shot(shoot) end
    tap "ballinko_pro_reward/btnOK"
    wait("ballinko_tip", 8)
    tap "ballinko_tip/btnCancel"
    tap "message_box/btnOk"
    wait_gone(window)
end

-- The shown wallet has caught up with the server's: gold, diamonds, conches and the pinball's balls and prizes.
function pinball.settled(items)
    wait_until(function()
        local wallet = HandlerPlayerProperty.inst
        if wallet.gold ~= standin.gold() or wallet.diamond ~= standin.diamonds() then return false end
        if wallet.conch ~= standin.item(104) then return false end
        for _, item in ipairs(items or { 3588, 3101 }) do
            if Bag.GetItemCount(item) ~= standin.item(item) then return false end
        end
        return true
    end, 50)  -- a purchase's reward may hold its credit back for 40 s
end

return pinball
