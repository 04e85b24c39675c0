-- Announces bosses and tides, and asks for their music while they last.
local Warnings = require("frame.behaviour"):Extend()

local BOSS_MUSIC, TIDE_MUSIC = "bg_boss_coming", "bg_tide"
local BOSS_TYPE = 5
local WORLD_BOSS = 1601
-- How long the music waits for a boss that was announced.
local ENTRANCE_SECONDS = 12
-- The bosses that have a cut-scene, by kind. The first time that a device meets one, the film plays before the warning.
local Films = require "services.films"

local function beginMusic(name) EventCenter.Trigger("special_game_music_begin", { name }) end
local function endMusic(name) EventCenter.Trigger("special_game_music_end", { name }) end

function Warnings:Awake()
    self.bosses = {}
    self:Listen("table_info", function() self.seated = true end)
    self:Listen("track_coming", self.OnBossComing)
    self:Listen("boss_cg_end", self.OnCutInEnd)
    self:Listen("fish_new", self.OnFishNew)
    self:Listen("fish_die", self.OnFishDie)
    self:ListenMessage("tide_warning", self.OnTideComing)
    self:ListenMessage("tide_start", function() beginMusic(TIDE_MUSIC) end)
    self:ListenMessage("tide_clear", function() endMusic(TIDE_MUSIC) end)
end

-- A band across the middle: the small notices of the table wait until it has gone.
function Warnings:Show(name)
    self.object:DestroyChildren()
    Audio.PlayEffect(name)
    local banner = Asset.LoadPrefab(self.object, "effect", name)
    CentreStage.Keep(banner)
    return banner
end

function Warnings:OnBossComing(args)
    -- The table's snapshot and a resync name the tracks of bosses that have long come.
    if not self.seated or next(self.bosses) then return end
    local kind = tonumber(args[1]:match("^boss_(%d+)")) or WORLD_BOSS
    local row = Config.GetFish(kind)
    beginMusic(BOSS_MUSIC)
    self:After(ENTRANCE_SECONDS, self.EndBossMusicIfNone)
    if Films.CUTINS[kind] and not Films.CutInSeen(kind) then
        Films.MarkCutIn(kind)
        self.waitingRow = row or false
        local scene = UIPopup.Load("ui_game", "boss_cutin", true)
        scene:GetComponent("VideoPlayer").clip = Films.CUTINS[kind]
        scene:GetComponent("PlayMovie"):PlayFunc()
        return
    end
    self:ShowBossWarning(row)
end

function Warnings:ShowBossWarning(row)
    local banner = self:Show("boss_warning")
    if row then banner:FindDeep("detail"):GetComponent("Text").text = Config.Str(row.fishName) end
end

function Warnings:OnCutInEnd()
    if self.waitingRow == nil then return end
    local row = self.waitingRow
    self.waitingRow = nil
    self:ShowBossWarning(row or nil)
end

function Warnings:OnFishNew(args)
    local row = Config.GetFish(args[2])
    if not row or row.fishType ~= BOSS_TYPE then return end
    self.bosses[args[1]] = true
    beginMusic(BOSS_MUSIC)
end

function Warnings:OnFishDie(args)
    if not self.bosses[args[1]] then return end
    self.bosses[args[1]] = nil
    self:EndBossMusicIfNone()
end

function Warnings:EndBossMusicIfNone()
    if not next(self.bosses) then endMusic(BOSS_MUSIC) end
end

function Warnings:OnTideComing()
    self:Show("tide_warning")
    beginMusic(TIDE_MUSIC)
end

return Warnings
