-- The prizes that the activities' replies carry as lists of { name, count }: as one line of text, and as the reward
-- window.
local Prizes = {}

function Prizes.Text(rewards)
    local parts = {}
    for _, reward in ipairs(rewards or {}) do
        local name = Config.Str(Config.GetItem(Config.GetItemId(reward.name)).itemName)
        table.insert(parts, Utils.FormatNumber(reward.count) .. name)
    end
    return table.concat(parts, "+")
end

-- Shows the reward window unless the list is empty.
function Prizes.Show(rewards)
    local items = {}
    for _, reward in ipairs(rewards or {}) do
        table.insert(items, MsgGiftItem.New(Config.GetItemId(reward.name), reward.count))
    end
    if #items > 0 then GameReward.ShowReward(items) end
end

-- A reply's fields, whether or not they come wrapped in "result".
function Prizes.ResultOf(message) return message.result or message end

return Prizes
