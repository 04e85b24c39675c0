-- A balance of the displayed wallet in a label, kept as the wallet changes, for the windows that spend it:
--   Purse.Follow(self, self:Find("purse/count", "Text"), "diamond")
-- with the template ui/common/purse, which shows diamonds, where the label is to stand.
local Purse = {}

-- The wallet's event for each balance.
local CHANGES = { diamond = "diamond_info_change", gold = "gold_info_change", conch = "conch_info_chg" }

-- `scope` ends the following; `kind` names the balance: "diamond", "gold" or "conch".
function Purse.Follow(scope, label, kind)
    local change = CHANGES[kind] or error(("no balance is called %q"):format(tostring(kind)), 2)
    local function show() label.text = Utils.FormatNumber(HandlerPlayerProperty.inst[kind]) end
    scope:Listen(change, show)
    show()
end

return Purse
