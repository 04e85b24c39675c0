-- In the beginners' room a bankrupt player is not told to fire, which every shot would refuse: the hint that returns
-- after a quiet spell waits until the relief has paid.
standin.set { gold = 300, weapon = 2101, level = 1 }
standin.robots(0)
standin.catches "never"
standin.schedule "waves"
login()
enter_room(28001)
wait_gone "loading"

wait_until(function()
    hold(0, 60, 1)
    return find "benefit_game" ~= nil
end, 60)
assert(Benefit.isBankrupt)
sleep(34)
shot "quiet_while_bankrupt"
assert(not find "ui_yindao_kaipao_tishi", "the fire hint asks a bankrupt player to fire")
