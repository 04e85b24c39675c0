-- The scratch-off card that the player has just bought. The server has drawn its bonus points and paid them already;
-- the card shows them under a silver foil that the finger scratches away, square by square while it drags, or all at
-- once at a tap. Once they show, the line under the card says what it brought; a card put away unscratched says it
-- in a toast.
local Card = require("frame.behaviour"):Extend()

local TILES = 32
-- Once this share of the foil is gone the rest falls away, so that the corners need no hunting.
local REVEAL_SHARE = 0.6
local TOLD = Color(1, 0.84, 0.3, 1)

function Card:Awake()
    self.tiles = {}
    for i = 1, TILES do self.tiles[i] = self:Find("cover/tile" .. i) end
    self.left = TILES
    local relay = self:Find("card", "EventRelay")
    relay.OnPointerDownCallback = self:Bind(function(_, event)
        self.dragged = false
        self:Scratch(event.target)
    end)
    relay.OnBeginDragCallback = self:Bind(function() self.dragged = true end)
    relay.OnDragCallback = self:Bind(function(_, event) self:Scratch(event.target) end)
    relay.OnPointerUpCallback = self:Bind(function() if not self.dragged then self:Reveal() end end)
    self:OnClick("btnOk", function()
        Audio.PlayEffect("common_click")
        World.Destroy(self.object)
    end)
end

-- `bonus`: the points that the server drew for this card.
function Card:Show(bonus)
    self.bonus = bonus
    self:Find("card/prize", "Text").text = Config.StrFormat("string_happy_event_scratch_prize", bonus)
end

-- The square of foil under the finger, if any is left there.
function Card:Scratch(target)
    if self.revealed or not target then return end
    local tile = self.tiles[tonumber(target.name:match("^tile(%d+)$") or "")]
    if not tile or not tile.active then return end
    tile:SetActive(false)
    self.left = self.left - 1
    Audio.PlayEffect("activity_happy_event_scratch")
    if self.left <= TILES * (1 - REVEAL_SHARE) then self:Reveal() end
end

function Card:Reveal()
    if self.revealed then return end
    self.revealed = true
    for _, tile in ipairs(self.tiles) do tile:SetActive(false) end
    self:Find("card/glow"):SetActive(true)
    local told = self:Find("hint", "Text")
    told.text, told.color = self:Told(), TOLD
    self:Find("btnOk"):SetActive(true)
    Audio.PlayEffect("activity_happy_event_revealed")
end

function Card:Told() return Config.StrFormat("string_happy_event_scratched", self.bonus or 0) end

function Card:OnDestroy()
    if not self.revealed and self.bonus and UIPopup.IsReady() then MessageTip.Inst:Show(self:Told(), 2) end
end

return Card
