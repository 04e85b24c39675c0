-- The treasure hunt, which the program leaves to the module: its state as "game" / "treasure_hunter_info" tells it,
-- the maps bought and dug, the day's login reward, the announcements of what others dug up, the ranking and the black
-- market. Each reply is read as its record and told on the bus; the screens read the service.
local service = require("frame.scope"):New()

local DONE, ENDED = 0, -1
-- What a refusal says, by its code.
local REFUSALS = {
    [1] = "string_treasure_hunter_refused",
    [2] = "string_treasure_hunter_poor",
    [3] = "string_treasure_hunter_no_maps",
    [4] = "string_treasure_hunter_twice",
    [5] = "string_treasure_hunter_daily_limit",
    [ENDED] = "string_treasure_hunter_ended",
}
-- A reward that is a map names its kind after this.
local MAP_PREFIX = "treasure_map:"
service.ACTIVITY = "treasure_hunter"
service.SOLD = 1

-- The activity_info of the last state, or nil before the first.
service.info = nil
-- TreasureMapInfo and BlackMarketInfo of the last state.
service.maps, service.market = nil, nil
-- MsgTreasureHunterLed's entries, and MsgTreasureRankInfo, as last told.
service.announcements, service.ranking = {}, nil
service.ended = false

-- The seconds to the market's own refresh, as of the moment the server told them.
local refreshIn, refreshAt = 0, 0

-- The page's messages, at its foot, clear of the maps and of the reward popup's title that they come with.
service.Tell = require "behaviours.activity.page_tip"

local function refused(code)
    service.Tell(Config.Str(REFUSALS[code] or "string_treasure_hunter_refused"))
end

-- The map kind that a reward names, or nil for an item.
function service.MapKindOf(name)
    if name:sub(1, #MAP_PREFIX) == MAP_PREFIX then return name:sub(#MAP_PREFIX + 1) end
end

function service.MapName(kind) return Config.Str("string_treasure_hunter_map_" .. kind) end
function service.MapSprite(kind) return "treasure_hunter/map_" .. kind end

-- A reward as a cell shows it: { sprite, name, count }.
function service.Shown(name, count)
    local kind = service.MapKindOf(name)
    if kind then return { sprite = service.MapSprite(kind), name = service.MapName(kind), count = count } end
    local item = Config.GetItem(Config.GetItemId(name))
    return { sprite = "icon/" .. item.icon, name = Config.Str(item.itemName), count = count }
end

-- What a reply paid: its maps, which go to the hunt and not the bag, in a toast, and its items through the reward
-- popup, which holds the wallet back until it lets them go.
local function pay(rewards)
    local items, maps = {}, {}
    for _, reward in ipairs(rewards) do
        local kind = service.MapKindOf(reward.name)
        if kind then
            table.insert(maps, Config.StrFormat("string_treasure_hunter_got_maps", reward.count, service.MapName(kind)))
        else
            table.insert(items, MsgGiftItem.New(Config.GetItemId(reward.name), reward.count))
        end
    end
    if #maps > 0 then service.Tell(table.concat(maps, "，")) end
    if #items > 0 then GameReward.ShowReward(items) end
end

function service.MapPrice(kind) return service.info and service.info.treasure_map_prices[kind] or 0 end

-- Whether the diamonds held and what is left of the day's purchases allow `count` maps of the kind.
function service.CanBuy(kind, count)
    local info = service.info
    if not info then return false end
    local left = (info.most_maps_a_day or 0) - (info.maps_bought_today or 0)
    return count <= left and HandlerPlayerProperty.inst.diamond >= service.MapPrice(kind) * count
end

function service.MapData(kind)
    for _, map in ipairs(service.maps and service.maps.treasure_map_list or {}) do
        if map.treasure_map_id == kind then return map end
    end
end

-- Whether today's login reward is collected.
function service.CheckedIn() return service.maps ~= nil and service.maps.treasure_map_check_in ~= 0 end

function service.RefreshSeconds() return math.max(0, refreshIn - math.floor(Time.unscaledNow - refreshAt)) end

-- The goods of the offer by id: { name, count }.
function service.GoodsOf(id) return service.info and service.info.black_market_goods[id] end

function service.Ask() NetSender.SendFishMsg("game", "treasure_hunter_info") end
function service.AskAnnouncements() NetSender.SendFishMsg("game", "treasure_hunter_led") end
function service.AskRanking() NetSender.SendFishMsg("game", "treasure_hunter_rank") end
function service.BuyMap(kind, count)
    NetSender.SendFishMsg("game", "treasure_hunter_buy_map", { "treasure_map_id", kind, "count", count })
end
function service.Dig(kind, times)
    NetSender.SendFishMsg("game", "treasure_hunter_dig", { "treasure_map_id", kind, "times", times })
end
function service.CollectLogin() NetSender.SendFishMsg("game", "treasure_hunter_login_reward") end
function service.BuyGoods(id) NetSender.SendFishMsg("game", "treasure_hunter_market_buy", { "black_market_goods_id", id }) end
function service.RefreshMarket() NetSender.SendFishMsg("game", "treasure_hunter_refresh_market") end

service:ListenMessage("game_treasure_hunter_info", function(_, message)
    local result = message.result or message
    if result.code == ENDED then
        service.ended, service.info, service.maps, service.market = true, nil, nil, nil
        EventCenter.Trigger("treasure_hunter_refresh")
        return
    end
    local update = MsgBase.New("MsgTreasureHunterUpdate", message)
    local info = update.activity_info
    if type(info) ~= "table" then return end
    service.ended, service.info = false, info
    service.maps = TreasureMapInfo.New(info.treasure_map_check_in or 0, info.treasure_map_list or {})
    service.market = BlackMarketInfo.New(info.black_market_refresh_interval or 0, info.black_market_refresh_cost or 0,
        info.black_market_list or {})
    refreshIn, refreshAt = service.market.black_market_refresh_interval, Time.unscaledNow
    EventCenter.Trigger("treasure_hunter_refresh")
end)

service:ListenMessage("game_treasure_hunter_buy_map", function(_, message)
    local reply = MsgBase.New("MsgTreasureHunterBuyMap", message)
    if reply.code == DONE then
        service.Tell(Config.Str "string_treasure_hunter_bought")
    else
        refused(reply.code)
    end
end)

service:ListenMessage("game_treasure_hunter_dig", function(_, message)
    local reply = MsgBase.New("MsgTreasureHunterDigReward", message)
    if reply.code ~= DONE then return refused(reply.code) end
    local finds = {}
    for _, reward in ipairs(reply.dig_rewards) do
        table.insert(finds, { name = reward.name, count = reward.count, higher = reward.is_higher_value ~= 0 })
    end
    EventCenter.Trigger("treasure_hunter_dug", { finds })
    pay(reply.dig_rewards)
end)

service:ListenMessage("game_treasure_hunter_login_reward", function(_, message)
    local reply = MsgBase.New("MsgTreasureLoginRewardInfo", message)
    if reply.code ~= DONE then return refused(reply.code) end
    pay(reply.login_rewards)
end)

service:ListenMessage("game_treasure_hunter_led", function(_, message)
    local reply = MsgBase.New("MsgTreasureHunterLed", message)
    if reply.code ~= DONE then return end
    service.announcements = {}
    for _, item in ipairs(reply.led_msg_list) do table.insert(service.announcements, item) end
    EventCenter.Trigger("treasure_hunter_led")
end)

service:ListenMessage("game_treasure_hunter_rank", function(_, message)
    service.ranking = MsgBase.New("MsgTreasureRankInfo", message)
    EventCenter.Trigger("treasure_hunter_rank")
end)

service:ListenMessage("game_treasure_hunter_market_buy", function(_, message)
    local reply = message.result or message
    if reply.code ~= DONE then return refused(reply.code) end
    pay(reply.rewards or {})
end)

service:ListenMessage("game_treasure_hunter_refresh_market", function(_, message)
    local reply = MsgBase.New("MsgTreasureRefreshMarket", message)
    if reply.code ~= DONE then refused(reply.code) end
end)

return service
