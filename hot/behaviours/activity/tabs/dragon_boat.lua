-- The dragon-boat event: dumpling boxes opened into dumplings, the VIP box, the super box and its winners.
require("behaviours.activity.registry").Register {
    title = "端午龙舟",
    order = 67,
    activity = "duanwu",
    bundle = "ui_activity_dragon_boat",
    template = "dragon_boat",
}
