-- A sitting in which every kind of catch is shown, and every coin of it reaches the displayed wallet.
standin.robots(0)
standin.schedule("none")
standin.catches("always")
login()
enter_room(28001)

local wallet = HandlerPlayerProperty.inst

-- Shoots at the kind's first fish on the screen until its reward shows.
local function catch(kind, effect)
    wait_until(function()
        for _, fish in ipairs(GameView.inst:GetFishesInScreen()) do
            local at = GameView.inst:GetFishPosUI(fish.fishId)
            if fish.fishResId == kind and math.abs(at.x) < 400 and math.abs(at.y) < 200 then
                tap(at.x, at.y)
                break
            end
        end
        return find(effect) ~= nil
    end, 40)
end

-- Once the firing has stopped the wallet only rises, and it ends on the server's balance.
local function settle()
    sleep(0.5)
    local shown = wallet.gold
    for _ = 1, 150 do
        sleep(0.1)
        assert(wallet.gold >= shown, ("the wallet fell from %d to %d"):format(shown, wallet.gold))
        shown = wallet.gold
    end
    assert(shown == standin.gold(), ("shown %d, held %d"):format(shown, standin.gold()))
    assert(wallet.diamond == standin.diamonds())
end

standin.spawn("summon_1")
catch(1201, "gold_scroll")
local before = wallet.gold
sleep(1.3)
shot("golden_fish")
assert(wallet.gold <= before, "paid before the coins had landed")
settle()
assert(wallet.gold > before and standin.requests("table_call2/get_settle_box") == 1)

standin.spawn("group_1")
standin.spawn("group_4")
sleep(14)
hold(0, 100, 5)
shot("school")
hold(200, 0, 8)
shot("sitting")
standin.clear_sea()
settle()
assert(played("gold_fly") > 0)
assert(#GameEffect.inst.object.children + #GameEffectDrop.inst.object.children == 0, "effects were left behind")
