-- The other players' trips, to envy: who went, how many stars, what they said and brought back, and their coins.
local Others = require("frame.behaviour"):Extend()

local Amounts = require "frame.amounts"
local Travel = require "services.travel_fish"
local showStars = require "behaviours.travel_fish.stars"

-- A trip's type names its map and star: five of each map, the reef's first.
local MAPS = { "coral", "wreck", "trench" }

local function mapOf(eventType) return MAPS[(eventType - 1) // Travel.STARS + 1] end

function Others:Awake()
    self.list = self.object:FindDeep("trips/viewport/content")
    self.template = self:Find("row")
    self:Listen("travel_fish_others", self.Show)
    self:ShowNotice(Config.Str "string_travel_fish_asking")
    Travel.AskOthers()
end

function Others:ShowNotice(text)
    self:Find("empty"):SetActive(text ~= nil)
    if text then self:Find("empty", "Text").text = text end
end

function Others:Show()
    local trips = Travel.others or {}
    self.list:DestroyChildren()
    self:ShowNotice(#trips == 0 and Config.Str "string_travel_fish_others_empty" or nil)
    for i, trip in ipairs(trips) do
        local row = World.Clone(self.template, self.list)
        row.name, row.active = "trip" .. i, true
        row:Find("picture"):GetComponent("Image").sprite = Travel.Sprite(Travel.PictureOf(mapOf(trip.eventType)))
        row:Find("who"):GetComponent("Text").text = trip.name
        showStars(row:Find("stars"), trip.star)
        row:Find("message"):GetComponent("Text").text = trip.msgText
        row:Find("artifact"):GetComponent("Text").text =
            trip.artifact ~= "" and Config.StrFormat("string_travel_fish_others_artifact", trip.artifact) or ""
        row:Find("chip"):GetComponent("Text").text =
            Config.StrFormat("string_travel_fish_others_chip", Amounts.Cell(trip.chip))
    end
end

return Others
