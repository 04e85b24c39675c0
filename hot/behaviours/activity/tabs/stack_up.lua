-- The stacking game: the octopus swings boxes over a stack, and each box dropped well adds to the score. Free, and
-- played for the score alone.
require("behaviours.activity.registry").Register {
    title = "章鱼叠箱子",
    order = 47,
    activity = "stack_up",
    bundle = "ui_stack_up",
    template = "stack_up",
}
