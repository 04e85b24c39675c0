-- Push the penguin: a paid round, a flick up the lane, and the prize of the cell where the penguin stops.
require("behaviours.activity.registry").Register {
    title = "企鹅冲冲冲",
    order = 40,
    activity = "push_push",
    bundle = "ui_push_push",
    template = "push_push",
}
