-- The redeem window takes the keys as it opens, stays open for an empty code and closes on any other.
stage()
open("ui_lobby", "code_view")
wait("code_view")
type_text("REEF")
assert(text "input" == "REEF", "the keys went elsewhere: " .. text "input")
clear_text()
tap("btnRedeem")
wait("code_view")
tap("input")
type_text("REEF2024")
shot "code"
tap("btnRedeem")
wait_gone("code_view")
