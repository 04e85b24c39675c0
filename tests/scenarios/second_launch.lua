-- The first launch, for second_launch.2.lua.
login()
standin.set { gold = 4321 }
