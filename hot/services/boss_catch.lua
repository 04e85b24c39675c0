-- Answers every boss catch, the tutorial's too. Held drops and the lottery counter wait for the "boss_end" of its show.
local Behaviour = require "frame.behaviour"

local service = require("frame.scope"):New()

-- The super bomb, the palm and the plate have shows in the program, which raise "boss_end" themselves.
local ENDS_ITSELF = { [1402] = true, [1407] = true, [1409] = true, [1410] = true }

service:Listen("catch_boss", function(self, args)
    local world = BattleWorld.current
    local catch = { seat = args[2], fishId = args[4], items = args[5], rounds = args[7], gain = args[8], boxId = args[12] }
    catch.kind = world and world:GetFishResID(catch.fishId) or 0
    if ENDS_ITSELF[catch.kind] then return end
    catch.place = world and world:GetFishPosUI(catch.fishId) or Vec2(0, 0)

    local show = GameEffect.inst and Asset.LoadPrefab(GameEffect.inst.object, "effect", "boss_catch_show")
    if show then
        Behaviour.Of(show:GetComponent("QhxBehaviour")):Begin(catch)
    else
        -- The other listeners must hear of the catch before its end.
        self:After(0, function() EventCenter.Trigger("boss_end", { catch.fishId, catch.kind }) end)
    end
end)
