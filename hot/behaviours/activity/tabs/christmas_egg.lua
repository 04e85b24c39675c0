-- The Christmas eggs: draw an egg with snowflakes, level it up and open it for its prize.
require("behaviours.activity.registry").Register {
    title = "圣诞彩蛋",
    order = 66,
    activity = "christmas_egg",
    bundle = "ui_activity_christmas_egg",
    template = "christmas_egg",
}
