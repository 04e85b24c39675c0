-- A spend that asks first.
local asks = {}

--- Presses the button and turns the question down: it must name the price, and then nothing is sent or spent.
function asks.turn_down(button, question, request)
    local gold, sent = standin.gold(), standin.requests(request)
    tap(button)
    wait "message_box/btnOk"
    assert(text "message_box/tips" == question, "the question names the price: " .. text "message_box/tips")
    tap "message_box/btnCancel"
    wait_gone "message_box"
    sleep(0.5)
    assert(standin.requests(request) == sent and standin.gold() == gold, "a spend turned down was sent")
end

--- Presses the button and agrees.
function asks.agree(button)
    tap(button)
    tap "message_box/btnOk"
end

return asks
