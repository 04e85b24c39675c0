-- The golden pig's treasury: the pools of its three rooms and the wins of them.
require("behaviours.activity.registry").Register {
    title = "金猪宝库",
    order = 50,
    activity = "golden_pig",
    bundle = "ui_activity_golden_pig",
    template = "golden_pig",
}
