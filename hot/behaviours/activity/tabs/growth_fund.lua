-- The growth fund: a free and a paid reward for each cannon level.
require("behaviours.activity.registry").Register {
    title = "成长基金",
    order = 60,
    activity = "grow_up_fund",
    bundle = "ui_activity_growth_big_gift",
    template = "growth_big_gift",
    dot = "grow_up_fund",
}
