-- The treasure hunt: maps bought and dug for rewards, a ranking of the diggers and a black market.
require("behaviours.activity.registry").Register {
    title = "寻宝猎人",
    order = 65,
    activity = "treasure_hunter",
    bundle = "ui_activity_treasure_hunter",
    template = "treasure_hunter",
}
