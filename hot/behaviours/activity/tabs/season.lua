-- The season's daily free draw, in the season's own dice and roulette.
require("behaviours.activity.registry").Register {
    title = "赛季福利",
    order = 52,
    activity = "season_card",
    bundle = "ui_activity_daily_free_coin",
    template = "season",
}
