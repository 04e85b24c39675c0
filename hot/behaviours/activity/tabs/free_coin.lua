-- The daily free coins: timed coins, and the dice and the roulette that the day's catches unlock.
require("behaviours.activity.registry").Register {
    title = "免费金币",
    order = 50,
    activity = "free_coin_lottery",
    bundle = "ui_activity_daily_free_coin",
    template = "free_coin_main",
    rules = "string_free_coin_rules",
}
