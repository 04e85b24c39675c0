-- The jump game: a paid round over three crates, charged by holding and leapt by letting go.
require("behaviours.activity.registry").Register {
    title = "跳一跳",
    order = 45,
    activity = "jump_jump",
    bundle = "ui_jump",
    template = "jump",
}
