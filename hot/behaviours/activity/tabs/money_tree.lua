-- The money tree: watered with gold, crystals or the day's free can for rewards, ranked by the week's score, whose
-- ladder of exchanges each pays once.
require("behaviours.activity.registry").Register {
    title = "摇钱树",
    order = 71,
    activity = "money_tree",
    bundle = "ui_activity_money_tree",
    template = "money_tree",
}
