-- Skipping at once still brings the welcome gift, and the guide does not come back.
local Guide = require "lib.guide"

Guide.loginAsNewcomer()
wait "btnReceive"
assert(not find "btnSkip")
wait "btnSkip"
shot "offered"
skip_guide()
assert(scene() == "lobby" and Me.gold == 9000 and Me.diamond == 6 and Me.weaponId == 2102)
