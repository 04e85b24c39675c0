-- What the achievements' claim of all that is due paid: shown in the reward popup, its points added to the legend at
-- once, and the category listed again so that the window shows the tiers that follow. A refusal lists it again too.
local service = require("frame.scope"):New()

local REBUILD_DETAILS = 2 -- what the open window does with the next listing

service:ListenReply("game_get_achievement_all_reward", function(_, record)
    if record.code == 0 then
        if #record.rewards > 0 then GameReward.ShowReward(record.rewards) end
        EventCenter.Trigger("evt_get_achievement_all_reward", { record.addAchievementPoint })
    end
    Achievement.listType = REBUILD_DETAILS
    NetSender.SendGetAchievementInfo(Achievement.main_id, 0, Achievement.sub_id)
end)
