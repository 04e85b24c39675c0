-- The answer to the claim of a reward of the day: its items in the reward popup, or the tip that refuses it.
local claims = {}

local PAID, ALREADY_CLAIMED = 0, 1

-- A map of item ids to counts as a list of { id, count }, in the order of the ids.
function claims.Sorted(counts)
    local rewards = {}
    for id, count in pairs(counts) do table.insert(rewards, { id = id, count = count }) end
    table.sort(rewards, function(a, b) return a.id < b.id end)
    return rewards
end

-- Shows a reward of the day in a cell of the kit, { id, count }; a cell without one is hidden.
function claims.ShowInCell(cell, reward)
    cell.active = reward ~= nil
    if not reward then return end
    cell:FindDeep("icon"):GetComponent("Image").sprite = Asset.LoadSprite("atlas_icon", Config.GetItem(reward.id).bigIcon)
    cell:FindDeep("count"):GetComponent("Text").text = Utils.GetGainNumberStringWithWan(reward.count)
end

-- `rewards` is a list of { id, count }; `refusal` the text of any other refusal than a second claim of the day.
function claims.Answer(code, rewards, refusal)
    if code == PAID then
        local items = {}
        for _, reward in ipairs(rewards) do table.insert(items, MsgGiftItem.New(reward.id, reward.count)) end
        if #items > 0 then GameReward.ShowReward(items) end
        return
    end
    MessageTip.Inst:Show(Config.Str(code == ALREADY_CLAIMED and "string_jianglibunengchongfuliangqu" or refusal), 2)
end

return claims
