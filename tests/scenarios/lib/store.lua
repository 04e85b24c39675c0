-- Buying in the shop, and the wallet that it must leave equal to the stand-in's.
local store = {}

local wallet = HandlerPlayerProperty.inst
local kConches = 104

function store.conches() return standin.item(kConches) end

--- Opens the shop from the lobby's conch button, on the named shelf.
function store.open(tab)
    tap "conch/btnAdd"
    store.pass_first_charge()
    if tab then tap(tab) end
    sleep(0.3)
end

--- An unbought first charge shows itself in the shop's place: closing it opens the shop.
function store.pass_first_charge()
    wait_until(function() return (find "shop/tabGold" or find "main/pack/btnBuy") ~= nil end)
    if find "main/pack/btnBuy" then tap "main/btnClose" end
    wait "shop/tabGold"
end

--- Taps a product's buy button.
function store.buy(productId)
    tap(productId .. "/btnBuy")
end

--- From the lobby, takes the day's free gift of the gold button's shop and leaves its reward popup open: the popup
--- that what the server hands back waits for.
function store.open_a_reward()
    tap "gold/btnAdd"
    store.pass_first_charge()
    wait "QV28GIFTSTORE12001/btnBuy"
    sleep(0.5)
    store.buy "QV28GIFTSTORE12001"
    wait "reward_5/btnClose"
end

--- Collects the reward popup or the box that a purchase brought.
function store.collect()
    local shown
    wait_until(function()
        for _, window in ipairs { "message_box", "reward_5", "reward" } do
            if find(window .. "/btnOk") or find(window .. "/btnClose") then shown = window end
        end
        return shown ~= nil
    end)
    sleep(0.5)
    tap(shown .. (shown == "message_box" and "/btnOk" or "/btnClose"))
    wait_gone(shown)
end

--- Waits until the shown gold, diamonds and conches, and the bag's conches, are the server's.
function store.settle()
    wait_until(function()
        return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() and wallet.conch == store.conches()
            and Bag.GetItemCount(kConches) == store.conches()
    end, 20)
    assert(Me.conch == store.conches(), ("the record holds %d conches, the server %d"):format(Me.conch, store.conches()))
end

return store
