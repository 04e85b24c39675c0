-- The weekly gift for letting the game send notices, and the notices' switches.
require("behaviours.activity.registry").Register {
    title = "通知礼包",
    order = 20,
    activity = "push_gift",
    bundle = "ui_activity_push_gift",
    template = "push_gift",
    dot = "push_gift",
    rules = "string_push_gift_rules",
}
