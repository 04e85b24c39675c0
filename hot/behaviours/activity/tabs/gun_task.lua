-- The chain of cannon tasks: fish caught at any table move the task on hand, each task pays more than the last, and
-- the last pays the final prize.
require("behaviours.activity.registry").Register {
    title = "炮台任务",
    order = 90,
    activity = "gun_task",
    bundle = "ui_activity_gun_task",
    template = "gun_task",
    dot = "gun_task",
}
