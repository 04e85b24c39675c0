-- The least cannon multiple that shows each feature, under the "v2" upgrade rules.
WeaponUpgrade.SetData {
    module_login_reward = 20,
    module_3day_reward = 30,
    module_first_pay_2 = 50,
    module_daily_gift_reward = 50,
    module_achievement = 100,
    module_grow_reward = 200,
    module_lottery = 300,
}
