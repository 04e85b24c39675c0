-- The fortune god's slot machine: three reels that the player spins for one of the machine's coin stakes.
require("behaviours.activity.registry").Register {
    title = "财神到",
    order = 37,
    activity = "mammon",
    bundle = "ui_activity_fortune_slot",
    template = "fortune_slot",
}
