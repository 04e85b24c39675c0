-- The arena from the lobby's dock: the window of the day, its buckets and its other windows.
standin.set{weapon = 2121, gold = 300000}
login()
tap("arena_btn/Button")
wait("arena_main")
sleep(0.8)
shot("main")
