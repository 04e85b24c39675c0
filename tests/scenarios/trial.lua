-- The trial scene reaches the lobby without the login window.
stage()
World.LoadScene "trial"
wait_scene("lobby", 30)
assert(Me.userId > 0 and Global.token ~= "")
