-- The redeem window stays open for an empty code and closes on any other.
stage()
open("ui_lobby", "code_view")
tap("btnRedeem")
wait("code_view")
tap("input")
type_text("REEF2024")
shot "code"
tap("btnRedeem")
wait_gone("code_view")
