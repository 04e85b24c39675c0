-- The day's tasks, with their five boxes.
require("behaviours.activity.registry").Register {
    title = "每日任务",
    order = 10,
    activity = "daily_quest",
    bundle = "ui_activity_daily_task",
    template = "daily_task",
    dot = "dailyTask",
}
