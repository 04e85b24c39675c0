-- The lucky strike: a ring of prizes that a light runs round, drawn free now and then or with source crystals.
require("behaviours.activity.registry").Register {
    title = "鸿运当头",
    order = 35,
    activity = "second_anniversary_lottery",
    bundle = "ui_activity_lucky_strike",
    template = "lucky_strike",
}
