-- The album: each place that the fish has met, with the day it first met it, asked for as the window opens.
local Album = require("frame.behaviour"):Extend()

local Travel = require "services.travel_fish"

-- The album names its places; their pictures are their maps'.
local MAP_OF = {
    ["珊瑚丛"] = "coral", ["海葵之家"] = "coral", ["彩虹礁"] = "coral", ["海龟渡口"] = "coral", ["金珊瑚"] = "coral",
    ["船头"] = "wreck", ["船舱"] = "wreck", ["舵轮"] = "wreck", ["船长室"] = "wreck", ["宝箱"] = "wreck",
    ["幽光"] = "trench", ["灯笼鱼"] = "trench", ["热泉"] = "trench", ["巨鲸"] = "trench", ["龙宫"] = "trench",
}

function Album:Awake()
    self.list = self.object:FindDeep("entries/viewport/content")
    self.template = self:Find("entry")
    self:Listen("travel_fish_album", self.Show)
    self:Find("count", "Text").text = Config.Str "string_travel_fish_asking"
    Travel.AskAlbum()
end

function Album:Show()
    local entries = Travel.album or {}
    self.list:DestroyChildren()
    self:Find("count", "Text").text = Config.StrFormat("string_travel_fish_album_count", #entries)
    self:Find("empty"):SetActive(#entries == 0)
    self:Find("empty", "Text").text = Config.Str "string_travel_fish_album_empty"
    for i, entry in ipairs(entries) do
        local card = World.Clone(self.template, self.list)
        card.name, card.active = "entry" .. i, true
        card:Find("picture"):GetComponent("Image").sprite = Travel.Sprite(Travel.PictureOf(MAP_OF[entry.name]))
        card:Find("name"):GetComponent("Text").text = entry.name
        card:Find("date"):GetComponent("Text").text = Utils.SetStampToDayWithRi(entry.ctime)
    end
end

return Album
