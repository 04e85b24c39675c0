-- The ice dragon at the table, which the program leaves to the module: the frost while it is there, the seats that its
-- breath freezes and thaws, the shelters that take a breath in a seat's place, and its pitons of ice, which the player
-- shoots by touching them. The server rules on every shot and pays the one that breaks a piton.
local service = require("frame.scope"):New()

local HIT, NO_PITON, CANNOT_PAY, FROZEN = 0, 1, 2, 3
local SHOT_SECONDS = 0.2 -- a finger that taps faster does not shoot faster
local CRACK_STEPS = 5    -- hits after which a piton shows its cracks whole
-- Where the pitons stand, as shares of the screen, in turn by their ids.
local SPOTS = { Vec2(-0.27, 0.06), Vec2(0.02, 0.17), Vec2(0.28, 0.03), Vec2(-0.1, -0.08), Vec2(0.15, -0.1) }
-- The ice round a cannon stands a little above its base, towards the sea.
local BLOCK_OFFSET = 44

service.on = false
service.ownFrozen = false
local pitons, blocks, shelters = {}, {}, {}
local hits = {} -- by piton id: the hits that it has taken
local frost
local lastShot = -math.huge

local function alive(object) return object and IsAlive(object) end

local function cannonPlace(seat)
    local base = Position.GetFirePositionUI(Position.GetRelativeSeat(seat))
    return Vec3(base.x, base.y + (base.y > 0 and -BLOCK_OFFSET or BLOCK_OFFSET), 0)
end

local function effects() return GameEffect.inst and GameEffect.inst.object end

local function allowFire(allowed)
    service.ownFrozen = not allowed
    EventCenter.Trigger("fire_allow", { Game.seatId, allowed })
end

local function drop(list, key, clip)
    local object = list[key]
    list[key] = nil
    if not alive(object) then return end
    if clip then object:GetComponent("Animator"):Play(clip) end
    World.Destroy(object, clip and 0.5 or 0)
end

local function clear()
    for id in pairs(pitons) do drop(pitons, id) end
    hits = {}
    for seat in pairs(blocks) do drop(blocks, seat, "thaw") end
    for seat in pairs(shelters) do drop(shelters, seat) end
    if alive(frost) then World.Destroy(frost) end
    frost = nil
    if service.ownFrozen then allowFire(true) end
    service.on = false
end

local function shoot(pitonId)
    if service.ownFrozen then return MessageTip.Inst:Show(Config.Str("string_ice_dragon_frozen"), 2) end
    if Time.unscaledNow - lastShot < SHOT_SECONDS then return end
    local me = Game.players and Game.players.me
    if not me then return end
    if Me.gold < me.curWeapon.multiple then return MessageTip.Inst:Show(Config.Str("string_ice_dragon_no_gold"), 2) end
    lastShot = Time.unscaledNow
    NetSender.BulletHitPiton(pitonId, me.curWeapon.weaponId)
end

local function raisePiton(id)
    if pitons[id] or not UI.view then return end
    local piton = Asset.LoadPrefab(UI.view, "ui_ice_dragon", "ice_piton")
    local spot = SPOTS[(id - 1) % #SPOTS + 1]
    piton.name = "ice_piton_" .. id
    piton.localPosition = Vec3(spot.x * Position.uiWidth, spot.y * Position.uiHeight, 0)
    piton:GetComponent("Button").onClick = service:Bind(function() shoot(id) end)
    piton:FindDeep("ice"):GetComponent("Animator"):Play("rise")
    pitons[id], hits[id] = piton, 0
end

service:ListenMessage("iceDrg_start", function()
    if service.on then return end
    service.on = true
    -- Under the table's buttons, which stay readable.
    if effects() and not alive(frost) then
        frost = Asset.LoadPrefab(effects(), "ui_ice_dragon", "ice_frost")
        frost:GetComponent("Animator"):Play("creep")
    end
    Audio.PlayEffect("boss_1508_shout")
    MessageTip.Inst:Show(Config.Str("string_ice_dragon_coming"), 3)
end)

service:ListenReply("iceDrg_piton", function(_, msg)
    for id = msg.ptStartId, msg.ptStartId + msg.num - 1 do raisePiton(id) end
end)

service:ListenReply("iceDrg_frozen", function(_, msg)
    -- Over the cannon that it holds.
    if UI.view and not blocks[msg.seatId] then
        local block = Asset.LoadPrefab(UI.view, "ui_ice_dragon", "ice_block")
        block.name = "ice_block_" .. msg.seatId
        block.localPosition = cannonPlace(msg.seatId)
        block:GetComponent("Animator"):Play("freeze")
        blocks[msg.seatId] = block
    end
    Audio.PlayEffect("ice_freeze")
    if msg.seatId == Game.seatId then
        allowFire(false)
        MessageTip.Inst:Show(Config.Str("string_ice_dragon_frozen"), 2)
    end
end)

service:ListenReply("iceDrg_thaw", function(_, msg)
    drop(blocks, msg.seatId, "thaw")
    if msg.seatId == Game.seatId and service.ownFrozen then allowFire(true) end
end)

service:ListenReply("iceDrg_shlt", function(_, msg)
    local layer = effects()
    if not layer or shelters[msg.seatId] then return end
    local shelter = Asset.LoadPrefab(layer, "ui_ice_dragon", "ice_shelter")
    shelter.localPosition = cannonPlace(msg.seatId)
    shelter:GetComponent("Animator"):Play("raise")
    shelters[msg.seatId] = shelter
    Audio.PlayEffect("ice_shelter")
end)

service:ListenReply("iceDrg_shltrmv", function(_, msg)
    if not shelters[msg.seatId] then return end
    drop(shelters, msg.seatId)
    if service.on then
        Audio.PlayEffect("ice_shatter")
        if msg.seatId == Game.seatId then MessageTip.Inst:Show(Config.Str("string_ice_dragon_sheltered"), 2) end
    end
end)

service:ListenReply("iceDrg_shot", function(_, msg)
    local piton = pitons[msg.pitonId]
    if msg.reason == NO_PITON then return drop(pitons, msg.pitonId) end
    if msg.reason == CANNOT_PAY then return MessageTip.Inst:Show(Config.Str("string_ice_dragon_no_gold"), 2) end
    if msg.reason == FROZEN then return MessageTip.Inst:Show(Config.Str("string_ice_dragon_frozen"), 2) end
    if msg.reason ~= HIT or not alive(piton) then return end
    local ice = piton:FindDeep("ice")
    if msg.chip <= 0 then
        hits[msg.pitonId] = (hits[msg.pitonId] or 0) + 1
        local shown = math.min(hits[msg.pitonId] / CRACK_STEPS, 1)
        ice:FindDeep("crack"):GetComponent("Image").color = Color(1, 1, 1, shown)
        ice:GetComponent("Animator"):Play("hit")
        Audio.PlayEffect("ice_crack")
        return
    end
    local place = piton.localPosition
    pitons[msg.pitonId] = nil
    ice:GetComponent("Animator"):Play("shatter")
    World.Destroy(piton, 0.45)
    Audio.PlayEffect("ice_shatter")
    local isOwn = msg.seatId == Game.seatId
    if GameEffect.inst then GameEffect.inst:GoldPie(msg.seatId, Vec2(place.x, place.y), msg.chip, isOwn, true, 0) end
end)

-- Nobody hears a seat that is left thaw, or lose its shelter: its ice goes with it, and whoever sits there next is
-- not shown frozen.
service:Listen("player_leave", function(_, args)
    drop(blocks, args[2])
    drop(shelters, args[2])
end)

service:ListenMessage("iceDrg_end", function() clear() end)
service:Listen("exit_game_scene", function() clear() end)

return service
