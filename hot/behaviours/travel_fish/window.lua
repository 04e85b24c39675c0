-- The travelling fish: the pantry's foods with one chosen, a trip or ten on it, and the picture, stars, text and gold of
-- the last trip; the album and the other players' trips open from here.
local Window = require("frame.behaviour"):Extend()

local Amounts = require "frame.amounts"
local Travel = require "services.travel_fish"
local showStars = require "behaviours.travel_fish.stars"

-- The stars of a trip light one after another.
local STAR_SECONDS = 0.12
local ANSWER_SECONDS = 6
local FULL, EMPTY = Color(1, 1, 1, 1), Color(1, 1, 1, 0.35)

function Window:Awake()
    self.picture = self:Find("scene/picture", "Image")
    self.story = self:Find("story", "Text")
    self.gain = self:Find("gain", "Text")
    self.foods = {}
    for i, food in ipairs(Travel.FOODS) do
        local card = self:Find("foods/food" .. i)
        card:FindDeep("icon"):GetComponent("Image").sprite = Travel.Sprite(food.sprite)
        card:FindDeep("name"):GetComponent("Text").text = food.name
        self.foods[i] = card
        self:OnClick("foods/food" .. i, function() self:Choose(i) end)
    end
    self:OnClick("btnOne", function() self:Go(1) end)
    self:OnClick("btnTen", function() self:Go(Travel.TEN) end)
    self:OnClick("btnAlbum", function() UIPopup.Load("ui_travel_fish", "travel_fish_album", true) end)
    self:OnClick("btnOthers", function() UIPopup.Load("ui_travel_fish", "travel_fish_others", true) end)
    self:Listen("travel_fish_refresh", self.Show)
    self:Listen("travel_fish_refused", self.Open)
    self:Listen("travel_fish_back_one", self.OnBackOne)
    self:Listen("travel_fish_show_movie", function() UIPopup.Load("ui_travel_fish", "travel_fish_film", true) end)
    self:Listen("travel_fish_back_ten", self.OnBackTen)
    self.chosen = self:FirstHeld()
    self:ShowTrip(Travel.last)
    self:Show()
end

-- The plainest food that the pantry holds, or the first when it holds none.
function Window:FirstHeld()
    for i, food in ipairs(Travel.FOODS) do
        if Travel.CountOf(food.name) > 0 then return i end
    end
    return 1
end

function Window:Choose(i)
    self.chosen = i
    self:Show()
end

function Window:Show()
    local food = Travel.FOODS[self.chosen]
    for i, card in ipairs(self.foods) do
        local count = Travel.CountOf(Travel.FOODS[i].name)
        card:FindDeep("count"):GetComponent("Text").text = Config.StrFormat("string_travel_fish_count", count)
        card:FindDeep("chosen").active = i == self.chosen
        -- A food that the pantry has run out of is faded.
        card:FindDeep("icon"):GetComponent("Image").color = count > 0 and FULL or EMPTY
    end
    self:Find("eats", "Text").text = Config.StrFormat("string_travel_fish_eats", food.name)
    self:Find("maps", "Text").text = Config.StrFormat("string_travel_fish_maps", math.max(1, Travel.maps))
    self:Find("btnOthers").active = Travel.othersShown
    if not self.waiting then self:Open() end
end

-- The trip buttons wait for the answer of a trip; a trip the pantry cannot feed is still sent, for the server to say.
function Window:Open()
    self.waiting = false
    self:Find("btnOne", "Button").interactable = true
    self:Find("btnTen", "Button").interactable = true
end

function Window:Go(times)
    Audio.PlayEffect("common_click")
    self.waiting = true
    self:Find("btnOne", "Button").interactable = false
    self:Find("btnTen", "Button").interactable = false
    Travel.Go(Travel.FOODS[self.chosen].name, times)
    -- An answer lost on the way does not keep the fish at home for good.
    self:After(ANSWER_SECONDS, function() if self.waiting then self:Open() end end)
end

-- The last trip's picture, stars, text and gold; before any, the fish at home.
function Window:ShowTrip(trip, lit)
    local stars = self:Find("stars")
    local traveller = self:Find("scene/traveller")
    if not trip then
        self.picture.sprite = Travel.Sprite(Travel.HOME)
        traveller.active = false
        showStars(stars, 0)
        self.story.text = Config.Str "string_travel_fish_home"
        self.gain.text = ""
        self:Find("scene/maxStar").active = false
        return
    end
    self.picture.sprite = Travel.Sprite(Travel.PictureOf(trip.png))
    traveller.active = true
    showStars(stars, lit or trip.star)
    self.story.text = trip.text
    self.gain.text = Config.StrFormat("string_travel_fish_gain", Amounts.Cell(trip.gain))
    self:Find("scene/maxStar").active = trip.isMaxStar ~= 0 and (lit or trip.star) >= trip.star
end

function Window:OnBackOne(args)
    local trip = args[1]
    self:Open()
    self:Run(function()
        for lit = 0, trip.star do
            self:ShowTrip(trip, lit)
            self:Wait(STAR_SECONDS)
        end
        if trip.isUnlockMap ~= 0 then MessageTip.Inst:Show(Config.Str "string_travel_fish_unlocked", 2) end
    end)
end

function Window:OnBackTen(args)
    self:Open()
    local record = args[1]
    local events = record.events
    -- The picture keeps the last of the ten.
    local last = events[#events]
    if last then
        self:ShowTrip({ png = last.png, star = last.star, text = last.text, gain = last.gain,
            isMaxStar = last.star >= Travel.STARS and 1 or 0 })
    end
    UIPopup.Load("ui_travel_fish", "travel_fish_trips", true)
    if record.isUnlockMap ~= 0 then MessageTip.Inst:Show(Config.Str "string_travel_fish_unlocked", 2) end
end

return Window
