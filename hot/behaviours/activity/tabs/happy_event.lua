-- The happy event: bonus points from the fish caught buy random rewards and goods, and gold buys scratch-off cards.
require("behaviours.activity.registry").Register {
    title = "欢乐大亨",
    order = 97,
    activity = "happy_event",
    bundle = "ui_activity_happy_event",
    template = "happy_event",
}
