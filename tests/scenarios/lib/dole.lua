-- The discount reel: its road from being broke to the reel, and its checks.
local store = require "lib.store"

local Dole = {}

--- Logs in broke, with conches to buy with; the lobby then offers the reel. Gives nothing.
function Dole.offered(conches)
    standin.set { gold = 5, conches = conches }
    login()
    wait("dole_main/leftCard/btnBuy", 10)
    sleep(0.8)
end

--- Buys the pack on that side ("left" or "right") and waits for its reel window, whose reel is named `reel` ("reel"
--- unless told).
function Dole.buy(side, reel)
    tap("dole_main/" .. side .. "Card/btnBuy")
    wait "message_box/btnOk"
    tap "message_box/btnOk"
    wait("dole_win/reelHolder/reelRoot/" .. (reel or "reel"), 10)
end

--- The slot under the pointer: the reel turns counter-clockwise, 30 degrees a slot.
function Dole.slot_shown()
    local angle = find("dole_win/reelHolder/reelRoot").localAngle
    return math.floor(angle / 30 + 0.5) % 12
end

--- The stops that the server drew for the last pack.
function Dole.stops()
    local stops = standin.player().notes.dole.stops
    return stops[1], stops[2]
end

--- Waits for both sides' wallets to agree, pending credits and all.
function Dole.settle()
    wait_until(function() return HandlerPlayerProperty.inst.IsSyncUserInfo end)
    store.settle()
end

return Dole
