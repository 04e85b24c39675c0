-- The end of the small new-year monster's visit to the table: a banner across the middle says whether the cub was
-- caught or swam away. A catch has its show first, so the banner waits for that show's end.
local service = require("frame.scope"):New()

local CUB = 1602
local CAUGHT = 0
local SHOW_SECONDS = 3
local LONGEST_WAIT = 30 -- for the catch's show, which may never have begun
local AFTER_SHOW = 2     -- the big win's panel fades after the show has ended

local waiting = false

local function show(code)
    waiting = false
    if not Game.playing or not UI.view then return end
    local banner = Asset.LoadPrefab(UI.view, "ui_small_nian", "small_nian_end")
    banner:FindDeep("text"):GetComponent("Text").text =
        Config.Str(code == CAUGHT and "string_small_nian_caught" or "string_small_nian_gone")
    banner:GetComponent("Animator"):Play("show")
    World.Destroy(banner, SHOW_SECONDS)
    Audio.PlayEffect(code == CAUGHT and "reward" or "common_click")
end

service:ListenReply("smallNian_smallNianEnd", function(self, msg)
    if msg.code ~= CAUGHT then return show(msg.code) end
    waiting = true
    self:After(LONGEST_WAIT, function() if waiting then show(CAUGHT) end end)
end)

service:Listen("boss_end", function(self, args)
    if not waiting or args[2] ~= CUB then return end
    waiting = false
    self:After(AFTER_SHOW, function() show(CAUGHT) end)
end)
