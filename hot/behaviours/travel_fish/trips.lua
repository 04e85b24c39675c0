-- Ten trips at once: each trip's picture, stars, text and gold in the order they came, and the gold of all ten.
local Trips = require("frame.behaviour"):Extend()

local Amounts = require "frame.amounts"
local Travel = require "services.travel_fish"
local showStars = require "behaviours.travel_fish.stars"

function Trips:Awake()
    local list = self.object:FindDeep("trips/viewport/content")
    local template = self:Find("row")
    local record = Travel.lastTen
    if not record then return end
    for i, trip in ipairs(record.events) do
        local row = World.Clone(template, list)
        row.name, row.active = "trip" .. i, true
        row:Find("picture"):GetComponent("Image").sprite = Travel.Sprite(Travel.PictureOf(trip.png))
        showStars(row:Find("stars"), trip.star)
        row:Find("text"):GetComponent("Text").text = trip.text
        row:Find("gain"):GetComponent("Text").text = "+" .. Amounts.Cell(trip.gain)
    end
    self:Find("total", "Text").text =
        Config.StrFormat("string_travel_fish_trips_total", Amounts.Cell(record.gain))
end

return Trips
