-- Skipping at once still brings the welcome gift, and the guide does not come back.
local Guide = require "lib.guide"

Guide.loginAsNewcomer()
wait "btnReceive"
assert(not find "btnSkip")
wait "btnSkip"
shot "offered"
-- A message box comes first: the way out waits under it and comes back with it gone.
MessageBox.Inst:Show(function() end, nil, "网络不稳定，请稍候")
wait "message_box/btnOk"
sleep(0.1)
assert(not find "btnSkip", "the skip button shines through a message box's shade")
shot "under_box"
tap "message_box/btnOk"
wait_gone "message_box"
wait("btnSkip", 0.5)
skip_guide()
assert(scene() == "lobby" and Me.gold == 9000 and Me.diamond == 6 and Me.weaponId == 2102)
