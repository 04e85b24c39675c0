-- No consent and no tap: the same player is in the lobby again.
wait_scene("lobby", 60)
assert(Me.gold == 4321)
assert(standin.requests "vx3/release/" <= 1, "only the content's version is asked for")
