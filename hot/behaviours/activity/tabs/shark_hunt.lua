-- The shark hunt: torpedoes against a great white, with the rankings of the hunters.
require("behaviours.activity.registry").Register {
    title = "狩猎大白鲨",
    order = 30,
    activity = "chinese_new_year",
    bundle = "ui_activity_hunt_shark",
    template = "hunt_shark",
    dot = "gan_nian_shou",
}
