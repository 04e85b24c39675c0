-- The money cat: lottery numbers bought for gold through the day, drawn at midnight, the nearest paid.
require("behaviours.activity.registry").Register {
    title = "招财猫",
    order = 70,
    activity = "money_cat",
    bundle = "ui_activity_money_cat",
    template = "money_cat",
}
