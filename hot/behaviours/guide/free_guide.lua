-- Runs the free guide while the player sits at a table, and draws the hints that it asks for: one hand of each kind.
local FreeGuide = require("frame.behaviour"):Extend()

function FreeGuide:Awake()
    self.hints = {}
    self:Listen("table_info", self.OnSeated)
    self:Listen("evt_show_free_guide_hint", self.ShowHint)
    self:Listen("evt_hide_free_guide_hint", self.HideHint)
end

function FreeGuide:OnSeated()
    FreeGuideMgr.Release()
    FreeGuideMgr.Initialize()
end

function FreeGuide:OnDestroy()
    FreeGuideMgr.Release()
end

function FreeGuide:ShowHint(args)
    local kind, _, parent, position, scale, angle, seconds = table.unpack(args, 1, 7)
    self:HideHint(args)
    local hand = Asset.LoadPrefab(parent or self.object, "ui_guide", "free_guide_hint")
    hand.position, hand.localScale, hand.localAngle = position, Vec3(scale, scale, 1), angle
    World.Destroy(hand, seconds)
    self.hints[kind] = hand
end

function FreeGuide:HideHint(args)
    local hand = self.hints[args[1]]
    if IsAlive(hand) then World.Destroy(hand) end
    self.hints[args[1]] = nil
end

return FreeGuide
