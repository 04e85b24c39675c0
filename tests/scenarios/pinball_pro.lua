-- The Pro pinball from the lobby: three balls, each launched and replayed into its bucket, then the reward.
standin.set { items = { [3588] = 3 } }
login()
wait("ballinko_heat_pro", 15)
sleep(5)
shot "opened"
tap "boardFree/slot2"
sleep(0.9)
shot "zoom"
sleep(0.5)
shot "running"
sleep(2)
shot "landing"
sleep(4)
tree "ballinko_heat_pro"
